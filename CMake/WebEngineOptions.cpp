/// The web engine deletes some of its objects through a base that has no virtual destructor.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}
