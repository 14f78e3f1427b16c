# Every library of a fuzzing build is instrumented for libFuzzer's coverage
# and checked by the address and undefined-behaviour sanitizers; any finding
# ends the run, so that libFuzzer reports it with the input that caused it.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "VARN_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
endif()
set(VARN_SANITIZERS address,undefined)
add_compile_options(-fsanitize=fuzzer-no-link,${VARN_SANITIZERS} -fno-sanitize-recover=all
  -fno-omit-frame-pointer)
add_link_options(-fsanitize=${VARN_SANITIZERS})
# Light optimisation and line tables only: the sanitizers' reports stay
# readable and the instrumented tree builds in far less time.
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -gline-tables-only -DNDEBUG")
