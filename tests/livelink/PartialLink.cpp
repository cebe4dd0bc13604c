// A link library that lacks every function but get_curr_lat.
extern "C" __attribute__((visibility("default"))) double get_curr_lat()
{
    return 12.5;
}
