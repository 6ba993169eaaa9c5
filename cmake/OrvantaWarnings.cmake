# Warnings every Orvanta target compiles with.
add_library(orvanta_warnings INTERFACE)
target_compile_options(orvanta_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough
  # Designated initialisers leave the other members at their defaults on purpose.
  -Wno-missing-field-initializers)
