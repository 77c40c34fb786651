/* The class archive "System.qar" as read-only data: ooSystemArchive_Data holds its bytes and
   ooSystemArchive_Size their exact count. Linked once into every executable; never written. */
        .section .rodata.ooSystemArchive,"a",@progbits
        .balign 16
        .globl ooSystemArchive_Data
        .type ooSystemArchive_Data, @object
ooSystemArchive_Data:
        .incbin "System.qar"
.LooSystemArchive_End:
        .size ooSystemArchive_Data, .LooSystemArchive_End - ooSystemArchive_Data

        .balign 4
        .globl ooSystemArchive_Size
        .type ooSystemArchive_Size, @object
ooSystemArchive_Size:
        .long .LooSystemArchive_End - ooSystemArchive_Data
        .size ooSystemArchive_Size, 4

        .section .note.GNU-stack,"",@progbits
