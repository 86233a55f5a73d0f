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
