/*
 * The record signatures, lengths and field offsets of the ZIP format: the local header (LOC),
 * the data descriptor (EXT), the central directory header (CEN) and its end record (END).
 * Every offset counts from the start of its record; all fields are little-endian.
 */
package java.util.zip;

interface ZipConstants {
    long LOCSIG = 0x04034b50L;
    long EXTSIG = 0x08074b50L;
    long CENSIG = 0x02014b50L;
    long ENDSIG = 0x06054b50L;

    int LOCHDR = 30;
    int EXTHDR = 16;
    int CENHDR = 46;
    int ENDHDR = 22;

    int LOCVER = 4;    // version needed to extract
    int LOCFLG = 6;    // general purpose bits
    int LOCHOW = 8;    // method
    int LOCTIM = 10;   // MS-DOS time and date
    int LOCCRC = 14;
    int LOCSIZ = 18;   // compressed size
    int LOCLEN = 22;   // size
    int LOCNAM = 26;   // name length
    int LOCEXT = 28;   // extra field length

    int EXTCRC = 4;
    int EXTSIZ = 8;
    int EXTLEN = 12;

    int CENVEM = 4;    // version made by
    int CENVER = 6;
    int CENFLG = 8;
    int CENHOW = 10;
    int CENTIM = 12;
    int CENCRC = 16;
    int CENSIZ = 20;
    int CENLEN = 24;
    int CENNAM = 28;
    int CENEXT = 30;
    int CENCOM = 32;   // comment length
    int CENDSK = 34;   // disk number
    int CENATT = 36;   // internal attributes
    int CENATX = 38;   // external attributes
    int CENOFF = 42;   // offset of the local header

    int ENDSUB = 8;    // entries on this disk
    int ENDTOT = 10;   // entries in all
    int ENDSIZ = 12;   // central directory size
    int ENDOFF = 16;   // central directory offset
    int ENDCOM = 20;   // comment length
}
