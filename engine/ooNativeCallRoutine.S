// The general calling routine of native methods (32-bit x86, cdecl): copies the argument
// words onto a fresh 16-byte-aligned area of the machine stack, calls the function and
// stores its result by result type. The argument order is the caller's business (see
// ooNativeCall.cpp); this routine knows no VM record.

        .text

// void ooNativeCall_CallWords(void* function, const u32* prefix, u32 prefixCount,
//                             const u32* words, i32 stepBytes, u32 count,
//                             u32 resultType, u64* result)
// The prefix words (environment, class) come first, then count words read from words,
// words + stepBytes, ... At the call esp is 16-byte aligned, so the first argument word is
// too. resultType 3: st0 stored as a float (high word 0); 5: st0 stored as a double; any
// other: eax, then edx.
        .globl  ooNativeCall_CallWords
        .type   ooNativeCall_CallWords, @function
ooNativeCall_CallWords:
        pushl   %ebp
        movl    %esp, %ebp
        pushl   %esi
        pushl   %edi
        movl    16(%ebp), %ecx          // prefixCount
        addl    28(%ebp), %ecx          // + count
        shll    $2, %ecx
        subl    %ecx, %esp
        andl    $-16, %esp
        movl    %esp, %edi

        movl    12(%ebp), %esi          // prefix words, in order
        movl    16(%ebp), %ecx
        testl   %ecx, %ecx
        jz      2f
1:      movl    (%esi), %eax
        movl    %eax, (%edi)
        addl    $4, %esi
        addl    $4, %edi
        decl    %ecx
        jnz     1b

2:      movl    20(%ebp), %esi          // argument words, stepBytes apart
        movl    24(%ebp), %edx
        movl    28(%ebp), %ecx
        testl   %ecx, %ecx
        jz      4f
3:      movl    (%esi), %eax
        movl    %eax, (%edi)
        addl    %edx, %esi
        addl    $4, %edi
        decl    %ecx
        jnz     3b

4:      call    *8(%ebp)

        movl    36(%ebp), %ecx          // result
        cmpl    $3, 32(%ebp)
        je      5f
        cmpl    $5, 32(%ebp)
        je      6f
        movl    %eax, 0(%ecx)
        movl    %edx, 4(%ecx)
        jmp     7f
5:      fstps   0(%ecx)
        movl    $0, 4(%ecx)
        jmp     7f
6:      fstpl   0(%ecx)
7:      leal    -8(%ebp), %esp
        popl    %edi
        popl    %esi
        popl    %ebp
        ret
        .size   ooNativeCall_CallWords, .-ooNativeCall_CallWords

        .section .note.GNU-stack,"",@progbits
