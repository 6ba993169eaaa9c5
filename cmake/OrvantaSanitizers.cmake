# ORVANTA_SANITIZE=address,undefined (or thread) instruments every target,
# tests included. The two families cannot be combined.
if(ORVANTA_SANITIZE)
  string(REPLACE "," ";" _sanitizers "${ORVANTA_SANITIZE}")
  if("thread" IN_LIST _sanitizers AND "address" IN_LIST _sanitizers)
    message(FATAL_ERROR "ORVANTA_SANITIZE: thread and address cannot be combined")
  endif()
  add_compile_options(-fsanitize=${ORVANTA_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=${ORVANTA_SANITIZE})
endif()
