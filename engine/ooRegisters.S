// The VM's own setjmp/longjmp (32-bit x86, cdecl). The save area is ooRegisters:
// ebx, esi, edi, ebp, the caller's stack pointer, the resume address. Keep the
// offsets in step with the static_asserts in ooRegisters.h.

        .text

// int ooRegisters_SetJmp(ooRegisters* registers)
        .globl  ooRegisters_SetJmp
        .type   ooRegisters_SetJmp, @function
ooRegisters_SetJmp:
        movl    4(%esp), %eax
        movl    %ebx, 0(%eax)
        movl    %esi, 4(%eax)
        movl    %edi, 8(%eax)
        movl    %ebp, 12(%eax)
        leal    4(%esp), %ecx           // the caller's stack once the return address is popped
        movl    %ecx, 16(%eax)
        movl    (%esp), %ecx
        movl    %ecx, 20(%eax)
        xorl    %eax, %eax
        ret
        .size   ooRegisters_SetJmp, .-ooRegisters_SetJmp

// void ooRegisters_Resume(ooRegisters* registers, int value): value is never 0 here.
        .globl  ooRegisters_Resume
        .hidden ooRegisters_Resume
        .type   ooRegisters_Resume, @function
ooRegisters_Resume:
        movl    4(%esp), %edx
        movl    8(%esp), %eax
        movl    0(%edx), %ebx
        movl    4(%edx), %esi
        movl    8(%edx), %edi
        movl    12(%edx), %ebp
        movl    16(%edx), %esp
        jmp     *20(%edx)
        .size   ooRegisters_Resume, .-ooRegisters_Resume

        .section .note.GNU-stack,"",@progbits
