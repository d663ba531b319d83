# Fonts come from the npm packages that scripts/bootstrap installs; they are copied, not
# compiled in, so that a build does not spend its time on a large resource file.
set(font_packages ${PROJECT_SOURCE_DIR}/node_modules)
if(NOT EXISTS ${font_packages}/vazirmatn/fonts/ttf/Vazirmatn-Regular.ttf)
    message(FATAL_ERROR "Fonts are missing: run scripts/bootstrap (npm ci) first.")
endif()
set(font_files)
foreach(weight Thin ExtraLight Light Regular Medium SemiBold Bold ExtraBold Black)
    list(APPEND font_files ${font_packages}/vazirmatn/fonts/ttf/Vazirmatn-${weight}.ttf)
endforeach()

set(copied_assets)
foreach(font IN LISTS font_files)
    get_filename_component(name ${font} NAME)
    set(target_file ${KORVANE_DATA_DIR}/assets/fonts/${name})
    add_custom_command(OUTPUT ${target_file}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${font} ${target_file}
        DEPENDS ${font} VERBATIM)
    list(APPEND copied_assets ${target_file})
endforeach()
# The icon font comes compressed (WOFF2), which the font engine would decompress each time it
# opens the face: at registration and again at the first icon drawn. It is unpacked once here.
set(icon_font ${font_packages}/material-icons/iconfont/material-icons-round.woff2)
set(icon_font_file ${KORVANE_DATA_DIR}/assets/fonts/material-icons-round.otf)
add_custom_command(OUTPUT ${icon_font_file}
    COMMAND font_unpack ${icon_font} ${icon_font_file}
    DEPENDS ${icon_font} font_unpack VERBATIM)
list(APPEND copied_assets ${icon_font_file})
file(GLOB_RECURSE brand_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/brand/*.png)
foreach(asset IN LISTS brand_files)
    file(RELATIVE_PATH name ${CMAKE_CURRENT_LIST_DIR} ${asset})
    set(target_file ${KORVANE_DATA_DIR}/assets/${name})
    add_custom_command(OUTPUT ${target_file}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${asset} ${target_file}
        DEPENDS ${asset} VERBATIM)
    list(APPEND copied_assets ${target_file})
endforeach()
add_custom_target(korvane_assets ALL DEPENDS ${copied_assets})
add_dependencies(korvane_app korvane_assets)
