package jio;

import java.io.IOException;
import norq.nwt.NORQRandomAccessFile;

// NORQRandomAccessFile through its own natives: length, seek, read into an array, close.
public class Norq {
    // "length:first byte after seeking to at:bytes read into a 4-byte array from 1 (asking 8)".
    public static String probe(String path, long at) throws IOException {
        NORQRandomAccessFile file = new NORQRandomAccessFile(path, "rw");
        long length = file.length();
        file.seek(at);
        int first = file.read();
        byte[] b = new byte[4];
        int count = file.read(b, 1, 8);
        file.close();
        file.close();
        return length + ":" + first + ":" + count;
    }
}
