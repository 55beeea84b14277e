# SPDX-License-Identifier: MIT
# One include root per layer, so that a file can only name headers of its own layer and the ones
# below it: the model sees the model, the game control sees itself and the model, the Qt side all.

# Each root holds a single link named after its layer, so includes keep their "model/motion.h"
# form, and a root hands out nothing but that layer's folder.
function(vardolin_layer_root layer)
    set(root ${PROJECT_BINARY_DIR}/layers/${layer})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${layer} ${root}/${layer} SYMBOLIC)
    set(VARDOLIN_${layer}_ROOT ${root} PARENT_SCOPE)
endfunction()

vardolin_layer_root(model)
vardolin_layer_root(control)
vardolin_layer_root(ui)

# The version comes only from project(); every layer reads it from "vardolin/version.h".
set(VARDOLIN_GENERATED_ROOT ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${VARDOLIN_GENERATED_ROOT}/vardolin/version.h
               @ONLY)
add_library(vardolin_version INTERFACE)
target_include_directories(vardolin_version INTERFACE ${VARDOLIN_GENERATED_ROOT})
