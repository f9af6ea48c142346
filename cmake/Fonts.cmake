# Copies the packaged fonts that data/fonts.json names into the build's data folder.

set(PEMBLE_FONTS
    Quicksand-Bold.ttf Comfortaa-Bold.ttf NotoSans-Bold.ttf NotoSansThai-Bold.ttf NotoSansCJK-Bold.ttc)

file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/data/fonts")
foreach(font IN LISTS PEMBLE_FONTS)
  find_file(PEMBLE_FONT_${font} ${font} REQUIRED NO_DEFAULT_PATH
            PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES truetype/quicksand truetype/comfortaa truetype/noto opentype/noto)
  file(COPY "${PEMBLE_FONT_${font}}" DESTINATION "${CMAKE_BINARY_DIR}/data/fonts" FOLLOW_SYMLINK_CHAIN)
endforeach()
