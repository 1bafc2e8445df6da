# Programs look for assets in ../share/featherfoot, beside their own folder: first in assets/ (written by hand),
# then in generated/ (made during the build).

set(SHARE_DIR ${PROJECT_BINARY_DIR}/share/featherfoot)
set(GENERATED_DIR ${SHARE_DIR}/generated)
file(MAKE_DIRECTORY ${GENERATED_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${SHARE_DIR}/assets SYMBOLIC)

# Whatever writes into GENERATED_DIR makes this target depend on it.
add_custom_target(assets ALL)
