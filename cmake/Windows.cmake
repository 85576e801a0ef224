# The build for Windows (scripts/windows): a program without a console
# window, with the program's icon, and the tests run as Windows programs
# under Wine, by CTest through windows/wine-lauf.
set(WORTFANG_WINDOWS_QT "" CACHE PATH "Qt for Windows (scripts/windows builds it)")
set(WORTFANG_WINDOWS_ICU "" CACHE PATH "ICU for Windows (scripts/windows builds it)")

# The folders Wine finds the DLLs in: Qt's, ICU's and the compiler's runtime.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE wortfang_stdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE wortfang_pthread OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(wortfang_stdcxx_ordner ${wortfang_stdcxx} DIRECTORY)
get_filename_component(wortfang_pthread_ordner ${wortfang_pthread} DIRECTORY)
set(WORTFANG_WINDOWS_DLL_ORDNER
    "${WORTFANG_WINDOWS_QT}/bin;${WORTFANG_WINDOWS_ICU}/bin;${wortfang_stdcxx_ordner};${wortfang_pthread_ordner}")

# The fonts the setup carries, for a Windows without Arial, Courier New or
# Comic Sans MS, and the worksheet's Andika and OpenDyslexic, which no Windows
# has (ui/Oberflaeche.cpp names the files it registers): the faces the Linux
# package depends on, gathered where scripts/windows takes them.
# Gathered anew at each configure, so that a face taken off the list does not
# stay behind from an earlier build and go into the setup.
set(WORTFANG_SCHRIFTEN_ORDNER ${CMAKE_BINARY_DIR}/schriften)
file(REMOVE_RECURSE ${WORTFANG_SCHRIFTEN_ORDNER})
file(MAKE_DIRECTORY ${WORTFANG_SCHRIFTEN_ORDNER})
foreach(schrift liberation2/LiberationSans-Regular.ttf liberation2/LiberationSans-Bold.ttf
                liberation2/LiberationSans-Italic.ttf liberation2/LiberationSans-BoldItalic.ttf
                liberation2/LiberationMono-Regular.ttf liberation2/LiberationMono-Bold.ttf
                dejavu/DejaVuSans.ttf dejavu/DejaVuSans-Bold.ttf)
  list(APPEND wortfang_schriften /usr/share/fonts/truetype/${schrift})
endforeach()
list(APPEND wortfang_schriften /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf
                               /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf
                               /usr/share/fonts/truetype/andika/Andika-Regular.ttf
                               /usr/share/fonts/truetype/andika/Andika-Bold.ttf
                               /usr/share/fonts/opentype/opendyslexic/OpenDyslexic-Regular.otf
                               /usr/share/fonts/opentype/opendyslexic/OpenDyslexic-Bold.otf)
foreach(schrift IN LISTS wortfang_schriften)
  if(NOT EXISTS ${schrift})
    message(FATAL_ERROR
            "${schrift} fehlt (fonts-liberation2, fonts-dejavu-core, fonts-comic-neue, fonts-sil-andika, fonts-opendyslexic)")
  endif()
  file(COPY ${schrift} DESTINATION ${WORTFANG_SCHRIFTEN_ORDNER})
endforeach()

find_program(WORTFANG_WINE wine)
if(WORTFANG_WINE)
  # Wine takes them as Windows paths, ";"-separated: Z: is the root folder.
  set(wine_ordner "")
  foreach(ordner IN LISTS WORTFANG_WINDOWS_DLL_ORDNER)
    get_filename_component(ordner ${ordner} REALPATH)
    list(APPEND wine_ordner "Z:${ordner}")
  endforeach()
  list(JOIN wine_ordner ";" WINE_DLL_ORDNER)
  set(WINE_PROGRAMM ${WORTFANG_WINE})
  set(WINE_PLUGINS ${WORTFANG_WINDOWS_QT}/plugins)
  # The offscreen platform under Wine finds fonts in one folder only: the
  # tests take the fonts the setup carries.
  set(WINE_SCHRIFTEN ${WORTFANG_SCHRIFTEN_ORDNER})
  set(WINE_PRAEFIX ${CMAKE_BINARY_DIR}/wine)
  configure_file(${CMAKE_SOURCE_DIR}/windows/wine-lauf.in ${CMAKE_BINARY_DIR}/wine-lauf
                 @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ WORLD_READ)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-lauf)
endif()

# The program's icon in the .exe, made from its pictures when configuring.
find_program(WORTFANG_CONVERT convert REQUIRED)
set(WORTFANG_ICO ${CMAKE_BINARY_DIR}/Programmsymbol.ico)
set(wortfang_symbole "")
foreach(groesse 16 24 48 64 128 256)
  list(APPEND wortfang_symbole ${CMAKE_SOURCE_DIR}/resources/Programmsymbol-${groesse}.png)
endforeach()
list(APPEND wortfang_symbole ${CMAKE_SOURCE_DIR}/resources/Programmsymbol.png)
execute_process(COMMAND ${WORTFANG_CONVERT} ${wortfang_symbole} ${WORTFANG_ICO} RESULT_VARIABLE wortfang_rc)
if(NOT wortfang_rc EQUAL 0)
  message(FATAL_ERROR "convert could not make ${WORTFANG_ICO}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${wortfang_symbole})
configure_file(${CMAKE_SOURCE_DIR}/windows/Programm.rc.in ${CMAKE_BINARY_DIR}/Programm.rc @ONLY)
set(WORTFANG_WINDOWS_RC ${CMAKE_BINARY_DIR}/Programm.rc)
