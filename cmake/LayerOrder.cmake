# The folders of src/ in their dependency order, lowest first. A folder includes only itself and folders below
# it (cmake/CheckLayering.cmake checks it); each game folder's library links the one below it
# (src/CMakeLists.txt), so the link graph states the same order.
set(VK_LAYER_ORDER engine core papers contracts booth desk story economy interrogation editor minigames online shell
    app)
