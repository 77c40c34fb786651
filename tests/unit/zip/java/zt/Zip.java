/* Drivers for the zip natives: each returns a value the unit tests check. */
package zt;

import java.util.zip.Adler32;
import java.util.zip.CRC32;
import java.util.zip.DataFormatException;
import java.util.zip.Deflater;
import java.util.zip.Inflater;

public class Zip {
    static final byte[] DIGITS = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    static final byte[] WIKIPEDIA = {'W', 'i', 'k', 'i', 'p', 'e', 'd', 'i', 'a'};

    public static long crcDigits() {
        CRC32 crc = new CRC32();
        crc.update(DIGITS, 0, DIGITS.length);
        return crc.getValue();
    }

    // The same, fed one byte at a time through update(int) with high bits set.
    public static long crcDigitsByByte() {
        CRC32 crc = new CRC32();
        for (int i = 0; i < DIGITS.length; i++) {
            crc.update(DIGITS[i] | 0x7F00);
        }
        return crc.getValue();
    }

    public static long adlerWikipedia() {
        Adler32 adler = new Adler32();
        adler.update(WIKIPEDIA, 2, 0);
        adler.update(WIKIPEDIA, 0, 4);
        adler.update(WIKIPEDIA, 4, 5);
        return adler.getValue();
    }

    public static long adlerByte(int b) {
        Adler32 adler = new Adler32();
        adler.update(b);
        return adler.getValue();
    }

    // 0 no throw, 1 NullPointerException, 2 ArrayIndexOutOfBoundsException.
    public static int checksumRange(boolean crc, boolean nullArray, int off, int len) {
        byte[] b = nullArray ? null : new byte[8];
        try {
            if (crc) {
                new CRC32().update(b, off, len);
            } else {
                new Adler32().update(b, off, len);
            }
            return 0;
        } catch (NullPointerException e) {
            return 1;
        } catch (ArrayIndexOutOfBoundsException e) {
            return 2;
        }
    }

    static int min(int a, int b) {
        return a < b ? a : b;
    }

    static void copy(byte[] from, int fromOffset, byte[] to, int toOffset, int length) {
        for (int i = 0; i < length; i++) {
            to[toOffset + i] = from[fromOffset + i];
        }
    }

    static byte[] sample(int size) {
        byte[] b = new byte[size];
        int x = 12345;
        for (int i = 0; i < size; i++) {
            x = x * 1103515245 + 12345;
            // Compressible: a small alphabet with runs.
            b[i] = (byte) ('a' + ((x >>> 24) & 7));
        }
        return b;
    }

    static byte[] deflate(byte[] data, int level, boolean nowrap, byte[] dict, int chunk) {
        Deflater d = new Deflater(level, nowrap);
        if (dict != null) {
            d.setDictionary(dict);
        }
        d.setInput(data);
        d.finish();
        byte[] out = new byte[data.length * 2 + 64];
        int n = 0;
        int guard = 0;
        while (!d.finished()) {
            int room = min(chunk, out.length - n);
            n += d.deflate(out, n, room);
            if (++guard > 100000) {
                throw new IllegalStateException("deflate makes no progress");
            }
        }
        // zlib counts a preset dictionary as input.
        int dictLength = dict == null ? 0 : dict.length;
        if (d.getTotalIn() != data.length + dictLength || d.getTotalOut() != n) {
            throw new IllegalStateException("totals");
        }
        d.end();
        byte[] result = new byte[n];
        copy(out, 0, result, 0, n);
        return result;
    }

    static byte[] inflate(byte[] packed, int size, boolean nowrap, byte[] dict) throws DataFormatException {
        Inflater inf = new Inflater(nowrap);
        // A raw stream needs one extra byte past its end.
        byte[] input = new byte[packed.length + 1];
        copy(packed, 0, input, 0, packed.length);
        inf.setInput(input, 0, nowrap ? input.length : packed.length);
        byte[] out = new byte[size];
        int n = 0;
        int guard = 0;
        while (!inf.finished()) {
            int got = inf.inflate(out, n, min(100, out.length - n));
            if (got == 0 && inf.needsDictionary()) {
                if (dict == null) {
                    throw new IllegalStateException("dictionary asked");
                }
                inf.setDictionary(dict);
            }
            n += got;
            if (++guard > 100000) {
                throw new IllegalStateException("inflate makes no progress");
            }
        }
        if (n != size || inf.getTotalOut() != size) {
            throw new IllegalStateException("size");
        }
        inf.end();
        return out;
    }

    // Compressed size when the round trip gives the input back, -1 otherwise.
    public static int roundTrip(int size, int level, boolean nowrap, boolean withDict, int chunk)
            throws DataFormatException {
        byte[] data = sample(size);
        byte[] dict = withDict ? sample(64) : null;
        byte[] packed = deflate(data, level, nowrap, dict, chunk);
        byte[] back = inflate(packed, size, nowrap, dict);
        for (int i = 0; i < size; i++) {
            if (back[i] != data[i]) {
                return -1;
            }
        }
        return packed.length;
    }

    // The Adler-32 the inflater reports at the end equals Adler32 of the data.
    public static boolean adlerMatches() throws DataFormatException {
        byte[] data = sample(1000);
        byte[] packed = deflate(data, 6, false, null, 50);
        Inflater inf = new Inflater();
        inf.setInput(packed);
        byte[] out = new byte[1000];
        while (!inf.finished()) {
            inf.inflate(out);
        }
        Adler32 adler = new Adler32();
        adler.update(data);
        return (inf.getAdler() & 0xFFFFFFFFL) == adler.getValue();
    }

    // Corrupt data after a valid zlib header, inside a larger array: 10 for a
    // DataFormatException without message (20 with one, 0 none), + 1 when the input window is
    // exactly as it was, + 2 when the same bytes fail the same way again.
    public static int corrupt() {
        byte[] packed = deflate(sample(500), 6, false, null, 1000);
        byte[] bad = new byte[packed.length + 4];
        copy(packed, 0, bad, 4, packed.length);
        bad[4 + 2] = (byte) 0xFF;  // first block header: reserved block type
        Inflater inf = new Inflater();
        inf.setInput(bad, 4, packed.length);
        byte[] out = new byte[500];
        int result = 0;
        try {
            inf.inflate(out);
            return 0;
        } catch (DataFormatException e) {
            result = e.getMessage() == null ? 10 : 20;
        }
        if (inf.getRemaining() == packed.length && !inf.needsInput()) {
            result += 1;
        }
        try {
            inf.inflate(out);
        } catch (DataFormatException e) {
            result += 2;
        }
        return result;
    }

    public static int inflateNoInput() throws DataFormatException {
        Inflater inf = new Inflater();
        int n = inf.inflate(new byte[10]);
        return n + (inf.getTotalIn() == 0 ? 0 : 100) + (inf.finished() ? 1000 : 0);
    }

    // A wrong dictionary: 1 InternalError, 0 when accepted.
    public static int wrongDictionary() throws DataFormatException {
        byte[] dict = sample(64);
        byte[] packed = deflate(sample(300), 6, false, dict, 1000);
        Inflater inf = new Inflater();
        inf.setInput(packed);
        byte[] out = new byte[300];
        if (inf.inflate(out) != 0 || !inf.needsDictionary()) {
            return -1;
        }
        byte[] other = sample(65);
        try {
            inf.setDictionary(other, 1, 64);
            return 0;
        } catch (InternalError e) {
            return 1;
        }
    }

    // An output buffer of length 0 with finish asked: bytes produced * 100 + 10 when finished,
    // + 1 when a later call with room ends the stream.
    public static int deflateNoRoom() {
        Deflater d = new Deflater();
        d.setInput(sample(100));
        d.finish();
        int n = d.deflate(new byte[10], 0, 0);
        int s = n * 100 + (d.finished() ? 10 : 0);
        // Then with room the stream ends properly.
        byte[] out = new byte[400];
        int total = 0;
        while (!d.finished()) {
            total += d.deflate(out, total, out.length - total);
        }
        return s + (total > 0 ? 1 : 0);
    }

    // Without finish the deflater never reports finished.
    public static boolean deflateNoFinish() {
        Deflater d = new Deflater();
        d.setInput(sample(100));
        byte[] out = new byte[400];
        for (int i = 0; i < 5; i++) {
            d.deflate(out);
        }
        return d.finished();
    }

    // A dictionary once compression has begun: 0 no throw, 1 IllegalArgumentException.
    public static int dictionaryAfterStart() {
        Deflater d = new Deflater();
        d.setInput(sample(100));
        byte[] out = new byte[400];
        d.deflate(out);
        try {
            d.setDictionary(sample(10));
            return 0;
        } catch (IllegalArgumentException e) {
            return 1;
        }
    }

    // After end: the getters answer 0 (or'ed together), a second end does nothing; + 1000 when
    // inflate then refuses with NullPointerException.
    public static long afterEnd() throws DataFormatException {
        Inflater inf = new Inflater();
        inf.end();
        inf.end();
        Deflater d = new Deflater();
        d.end();
        d.end();
        long s = inf.getBytesRead() | inf.getAdler() | d.getBytesWritten() | d.getAdler();
        try {
            inf.inflate(new byte[4]);
            return s;
        } catch (NullPointerException e) {
            return s + 1000;
        }
    }

    // Reset lets one inflater read a second stream.
    public static boolean resetReuse() throws DataFormatException {
        byte[] data = sample(200);
        byte[] packed = deflate(data, 9, false, null, 1000);
        Inflater inf = new Inflater();
        byte[] out = new byte[200];
        for (int round = 0; round < 2; round++) {
            inf.setInput(packed);
            int n = 0;
            while (!inf.finished()) {
                n += inf.inflate(out, n, out.length - n);
            }
            if (n != 200 || out[199] != data[199]) {
                return false;
            }
            inf.reset();
        }
        return inf.getTotalIn() == 0;
    }
}
