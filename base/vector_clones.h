// Marks a function whose loops are built twice, for the baseline x86-64
// instruction set and for AVX2, the faster form chosen when the program is
// loaded on a processor that has it. Only GCC on x86-64 Linux does this;
// elsewhere the function is built once.
#pragma once

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define MOZAIKAN_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define MOZAIKAN_VECTOR_CLONES
#endif

// Code written for AVX2 by hand (intrinsics under a target("avx2")
// attribute) is built where the compiler can, and run only where the
// processor has AVX2 (ProcessorHasAvx2); each such file keeps a form for any
// processor.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define MOZAIKAN_AVX2_BY_HAND 1
inline bool ProcessorHasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#else
inline bool ProcessorHasAvx2() { return false; }
#endif
