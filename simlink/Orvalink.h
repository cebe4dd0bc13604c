/* The exports of the link library ORVALINK: plain C functions, taking their arguments by
   value in the standard calling convention of 32-bit Windows. Readers return the
   simulator variable (1.0 without a simulator window, 9992.0 after twelve failed
   exchanges); writers return 0 (1 without a simulator window). */
#pragma once

#if defined(_WIN32)
/* Under this convention the called function takes the arguments off the stack. A caller that
   declares other argument types would leave the stack pointer wrong on 32-bit Windows. */
#define ORVALINK_CALL __stdcall
#if defined(ORVALINK_BUILDING)
/* ORVALINK_BUILDING is meant for the library's own build. Callers get an empty macro and so
   declare plain functions. */
#define ORVALINK_API __declspec(dllexport)
#else
#define ORVALINK_API
#endif
#else
#define ORVALINK_CALL
#if defined(ORVALINK_BUILDING)
/* Keeps the exports visible even when the library is built with symbols hidden by default. */
#define ORVALINK_API __attribute__((visibility("default")))
#else
#define ORVALINK_API
#endif
#endif

#ifdef __cplusplus
/* The declarations must carry noexcept in C++ because the definitions do; C has no such word, so
   there the macro is empty. */
#define ORVALINK_NOEXCEPT noexcept
extern "C" {
#else
#define ORVALINK_NOEXCEPT
#endif

/* The library's file name in the program folder. */
#if defined(_WIN32)
#define ORVALINK_FILE_NAME "ORVALINK.dll"
#elif defined(__APPLE__)
/* Here and in the last branch the name has the lib prefix, so code that loads the library should
   use this macro rather than build the name itself. */
#define ORVALINK_FILE_NAME "libORVALINK.dylib"
#else
#define ORVALINK_FILE_NAME "libORVALINK.so"
#endif

/* The readers take (void), not (), so that C before C23 also checks that no argument is passed. */
ORVALINK_API double ORVALINK_CALL get_MagVar(void) ORVALINK_NOEXCEPT;
ORVALINK_API double ORVALINK_CALL get_TAS(void) ORVALINK_NOEXCEPT;
ORVALINK_API double ORVALINK_CALL get_alt(void) ORVALINK_NOEXCEPT;
ORVALINK_API double ORVALINK_CALL get_curr_hdg(void) ORVALINK_NOEXCEPT;
ORVALINK_API double ORVALINK_CALL get_curr_lat(void) ORVALINK_NOEXCEPT;
ORVALINK_API double ORVALINK_CALL get_curr_lon(void) ORVALINK_NOEXCEPT;
ORVALINK_API double ORVALINK_CALL get_data(void) ORVALINK_NOEXCEPT;
ORVALINK_API double ORVALINK_CALL get_wind0Dir(void) ORVALINK_NOEXCEPT;
ORVALINK_API double ORVALINK_CALL get_wind0Spd(void) ORVALINK_NOEXCEPT;
ORVALINK_API double ORVALINK_CALL get_wind1Dir(void) ORVALINK_NOEXCEPT;
ORVALINK_API double ORVALINK_CALL get_wind1Floor(void) ORVALINK_NOEXCEPT;
ORVALINK_API double ORVALINK_CALL get_wind1Spd(void) ORVALINK_NOEXCEPT;
ORVALINK_API double ORVALINK_CALL get_wind2Dir(void) ORVALINK_NOEXCEPT;
ORVALINK_API double ORVALINK_CALL get_wind2Floor(void) ORVALINK_NOEXCEPT;
ORVALINK_API double ORVALINK_CALL get_wind2Spd(void) ORVALINK_NOEXCEPT;
ORVALINK_API double ORVALINK_CALL get_wind3Dir(void) ORVALINK_NOEXCEPT;
ORVALINK_API double ORVALINK_CALL get_wind3Floor(void) ORVALINK_NOEXCEPT;
ORVALINK_API double ORVALINK_CALL get_wind3Spd(void) ORVALINK_NOEXCEPT;
ORVALINK_API int ORVALINK_CALL sleep_secs(int seconds) ORVALINK_NOEXCEPT;
/* Unlike the other writers, this one returns the first value it queued when a simulator window
   exists, so a result other than 0 is no sign of failure. */
ORVALINK_API int ORVALINK_CALL upd_APAlt(double feet) ORVALINK_NOEXCEPT;
ORVALINK_API int ORVALINK_CALL upd_APHead(double degrees) ORVALINK_NOEXCEPT;
/* Five ints and two doubles make 36 bytes of arguments on 32-bit Windows. The third and last
   arguments are the doubles. */
ORVALINK_API int ORVALINK_CALL upd_Tstorm(int a1, int a2, double a3, int a4, int a5, int a6,
                                          double a7) ORVALINK_NOEXCEPT;
ORVALINK_API int ORVALINK_CALL upd_cloud1(int a1, int a2, double a3, int a4, int a5, int a6,
                                          double a7) ORVALINK_NOEXCEPT;
ORVALINK_API int ORVALINK_CALL upd_cloud2(int a1, int a2, double a3, int a4, int a5, int a6,
                                          double a7) ORVALINK_NOEXCEPT;
/* Eight ints and one double, 40 bytes on 32-bit Windows. */
ORVALINK_API int ORVALINK_CALL upd_temps(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8,
                                         double a9) ORVALINK_NOEXCEPT;
ORVALINK_API int ORVALINK_CALL upd_test(int feet) ORVALINK_NOEXCEPT;
ORVALINK_API int ORVALINK_CALL upd_visib(double miles) ORVALINK_NOEXCEPT;
/* Three ints and two doubles, 28 bytes; the doubles are the third and fourth arguments. */
ORVALINK_API int ORVALINK_CALL upd_wind0(int a1, int a2, double a3, double a4, int a5) ORVALINK_NOEXCEPT;
/* The doubles are the second, fourth and fifth arguments here, unlike in upd_wind0, so the two
   argument lists cannot be swapped. */
ORVALINK_API int ORVALINK_CALL upd_wind1(int a1, double a2, int a3, double a4, double a5, int a6) ORVALINK_NOEXCEPT;
ORVALINK_API int ORVALINK_CALL upd_wind2(int a1, double a2, int a3, double a4, double a5, int a6) ORVALINK_NOEXCEPT;
ORVALINK_API int ORVALINK_CALL upd_wind3(int a1, double a2, int a3, double a4, double a5, int a6) ORVALINK_NOEXCEPT;

#ifdef __cplusplus
}
#endif
