# The form is the home of the picture's size. Code that draws the program's picture without
# the form (engine tests, the scene dump, the benchmark) reads it from here, through the
# target tesmar_picture_size and its header PictureSize.h.
set(form ${PROJECT_SOURCE_DIR}/ui/TesmarU.ui)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${form})
file(READ ${form} form_text)
# The first geometry after the control's name is its own: it has no controls inside it.
string(FIND "${form_text}" "name=\"ImageTesmar\">" image_start)
string(SUBSTRING "${form_text}" ${image_start} -1 image_text)
string(REGEX MATCH
  "<property name=\"geometry\">[^<]*<rect>[^<]*<x>[0-9]+</x>[^<]*<y>[0-9]+</y>[^<]*<width>([0-9]+)</width>[^<]*<height>([0-9]+)</height>"
  image_geometry "${image_text}")
if(image_start EQUAL -1 OR NOT image_geometry)
  message(FATAL_ERROR "${form}: no geometry found for ImageTesmar")
endif()
set(TESMAR_PICTURE_WIDTH ${CMAKE_MATCH_1})
set(TESMAR_PICTURE_HEIGHT ${CMAKE_MATCH_2})

configure_file(${CMAKE_CURRENT_LIST_DIR}/PictureSize.h.in ${PROJECT_BINARY_DIR}/generated/PictureSize.h @ONLY)
add_library(tesmar_picture_size INTERFACE)
target_include_directories(tesmar_picture_size INTERFACE ${PROJECT_BINARY_DIR}/generated)
