# Draws the pictures anew with resources/bilder_zeichnen.py into ZIEL and
# compares them byte for byte with the committed ones in QUELLEN.
file(REMOVE_RECURSE "${ZIEL}")
file(MAKE_DIRECTORY "${ZIEL}")
execute_process(COMMAND "${PYTHON}" "${QUELLEN}/bilder_zeichnen.py" "${ZIEL}" RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "bilder_zeichnen.py failed: ${ergebnis}")
endif()
file(GLOB gezeichnet RELATIVE "${ZIEL}" "${ZIEL}/*")
list(SORT gezeichnet)
set(erwartet Autor.png Programmsymbol-128.png Programmsymbol-16.png Programmsymbol-24.png
    Programmsymbol-256.png Programmsymbol-48.png Programmsymbol-64.png Programmsymbol.png Programmsymbol.svg)
if(NOT gezeichnet STREQUAL erwartet)
  message(FATAL_ERROR "the script drew ${gezeichnet}, expected ${erwartet}")
endif()
foreach(bild IN LISTS gezeichnet)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${ZIEL}/${bild}" "${QUELLEN}/${bild}"
                  RESULT_VARIABLE anders)
  if(NOT anders EQUAL 0)
    message(FATAL_ERROR "${bild} differs from what bilder_zeichnen.py draws; run the script and commit its pictures")
  endif()
endforeach()
