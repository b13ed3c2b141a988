# The WebAssembly build, with emscripten (emcmake cmake). Included before any target exists.
#
# Every program of this build (the command, the unit tests, the sample maker) runs under Node.js
# as a command: the host's files through Node's own file calls (NODERAWFS), so that standard
# output, standard error and the exit status are the process's own; one file with the module
# inlined, since emscripten's Node glue would otherwise try fetch() on a file path. The page's
# module is linked apart in web/, with settings of its own.
if(NOT EMSCRIPTEN)
  return()
endif()

# Shared with the page's module: memory grows with what a test holds, and the C library's streams
# are flushed when main returns.
set(VELLORIN_WASM_LINK_OPTIONS -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
add_link_options(${VELLORIN_WASM_LINK_OPTIONS} -sENVIRONMENT=node -sNODERAWFS=1 -sSINGLE_FILE=1)

# No build folder in what is built: the same sources give the same bytes wherever they are built.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=." "-ffile-prefix-map=${PROJECT_BINARY_DIR}=.")
