# The warnings of g++ and clang++ that the code is kept free of. They are errors only where
# VELLORIN_WERROR asks for it (CI): a user's build must not stop because a newer compiler warns.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow)
endif()
option(VELLORIN_WERROR "Treat the compiler's warnings as errors (CI turns this on)" OFF)
if(VELLORIN_WERROR)
  set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
endif()
