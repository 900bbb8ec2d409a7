# Renders every SVG_DIR/<size>/<name>.svg to PNG_DIR/<size>/<name>.png with RSVG.
#   cmake -DRSVG=<rsvg-convert> -DSVG_DIR=<folder> -DPNG_DIR=<folder> -P RenderPictures.cmake
file(GLOB pictures RELATIVE ${SVG_DIR} ${SVG_DIR}/*/*.svg)
if(NOT pictures)
  message(FATAL_ERROR "no pictures in ${SVG_DIR}")
endif()
foreach(picture IN LISTS pictures)
  string(REGEX REPLACE "\\.svg$" ".png" png "${picture}")
  get_filename_component(folder "${PNG_DIR}/${png}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  execute_process(COMMAND ${RSVG} --format=png --output "${PNG_DIR}/${png}" "${SVG_DIR}/${picture}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "rsvg-convert failed on ${picture}: ${status}")
  endif()
endforeach()
