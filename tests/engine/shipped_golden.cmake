# One shipped date set against its golden year: runs orvanta-cli on the set for
# the year the goldens are made for and compares the TSV byte for byte. Called by
# CTest, one test per set (tests/CMakeLists.txt), with
#   -DCLI=orvanta-cli -DSET=data/Dates/<file> -DGOLDEN=tests/data/engine/shipped/<file>.tsv -DOUT=<scratch file>
# The year, today and the output format must stay those of
# scripts/update-shipped-goldens.sh, which writes the goldens.
foreach(_var CLI SET GOLDEN OUT)
  if(NOT DEFINED ${_var})
    message(FATAL_ERROR "shipped_golden.cmake needs -D${_var}=...")
  endif()
endforeach()

if(NOT EXISTS "${SET}")
  message(FATAL_ERROR "the golden ${GOLDEN} has no set ${SET} any more: "
                      "run scripts/update-shipped-goldens.sh to drop it")
endif()
if(NOT EXISTS "${GOLDEN}")
  message(FATAL_ERROR "the set ${SET} has no golden year: run scripts/update-shipped-goldens.sh")
endif()

execute_process(
  COMMAND "${CLI}" events --sets "${SET}" --from 2026-01-01 --to 2026-12-31 --today 2026-06-15 --format tsv
  OUTPUT_FILE "${OUT}"
  ERROR_VARIABLE _err
  RESULT_VARIABLE _code)
if(NOT _code EQUAL 0 OR NOT _err STREQUAL "")
  message(FATAL_ERROR "orvanta-cli events failed on ${SET} (exit code ${_code}):\n${_err}")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${GOLDEN}" "${OUT}" RESULT_VARIABLE _differs)
if(_differs)
  # Show which dates changed; diff(1) is on every machine that builds this.
  execute_process(COMMAND diff -u "${GOLDEN}" "${OUT}" OUTPUT_VARIABLE _diff)
  message(FATAL_ERROR "the dates of ${SET} in 2026 are not those of its golden year ${GOLDEN}.\n"
                      "If the set was changed on purpose, run scripts/update-shipped-goldens.sh "
                      "and review the difference:\n${_diff}")
endif()
