// The artwork library holds nothing but Qt resources, and a library needs at
// least one source of its own: this is it. The resources themselves are
// registered by the object files that qt_add_resources() attaches to every
// target linking talvoro_res.
namespace talvoro_res {
int anchor = 0;
}
