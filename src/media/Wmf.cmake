# The reading half of the WMF pictures and the SVG writer: standard C++ only, so the browser
# edition's build (emscripten) converts the rose with the same code.
add_library(wmf STATIC
  ${CMAKE_CURRENT_LIST_DIR}/WmfPlaatje.h ${CMAKE_CURRENT_LIST_DIR}/WmfLezen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WmfSvg.h ${CMAKE_CURRENT_LIST_DIR}/WmfSvg.cpp)
target_include_directories(wmf PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_compile_options(wmf PRIVATE ${TUINZIN_WARNINGS})

# wmfsvg <in.wmf> <out.svg> <width> <height>: a picture for the browser.
add_executable(wmfsvg ${CMAKE_SOURCE_DIR}/tools/wmfsvg/wmfsvg.cpp)
target_link_libraries(wmfsvg PRIVATE wmf)
target_compile_options(wmfsvg PRIVATE ${TUINZIN_WARNINGS})
# A tool, not part of the program: built when asked for, outside the run-time folder.
set_target_properties(wmfsvg PROPERTIES EXCLUDE_FROM_ALL TRUE RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
