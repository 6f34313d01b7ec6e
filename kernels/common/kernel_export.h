/* Export marking of the kernel libraries. They are built with hidden visibility, so only the
   functions marked ORVANE_EXPORT are visible. ORVANE_NOTHROW declares an export noexcept to C++
   callers. Usable from C and C++. */
#ifndef ORVANE_KERNELS_KERNEL_EXPORT_H
#define ORVANE_KERNELS_KERNEL_EXPORT_H

#ifndef ORVANE_EXPORT
#define ORVANE_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
#define ORVANE_NOTHROW noexcept
#else
#define ORVANE_NOTHROW
#endif

#endif
