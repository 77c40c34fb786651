// Driver of the inflate fuzz target: the first byte chooses the reader of the rest: a raw
// Inflater (0), a zlib Inflater (1), a GZIPInputStream (2) or a ZipInputStream (3); bits 2-7
// set the size of the output buffer. At most 1 MiB of output is read. Malformed input is
// refused with DataFormatException or IOException (and, for a preset dictionary that does not
// match, InternalError here where the host's java throws IllegalArgumentException); anything
// else that escapes, or a count of bytes written that is not the sum of what inflate returned,
// is a finding.
import java.io.ByteArrayInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.util.zip.DataFormatException;
import java.util.zip.GZIPInputStream;
import java.util.zip.Inflater;
import java.util.zip.ZipEntry;
import java.util.zip.ZipInputStream;

public class FuzzInflate {
    private static final int LIMIT = 1 << 20;
    private static final byte[] DICTIONARY = "the quick brown fox jumps over the lazy dog".getBytes();

    public static void fuzz(byte[] data) throws Exception {
        if (data.length == 0) {
            return;
        }
        int mode = data[0] & 3;
        byte[] buffer = new byte[1 + ((data[0] & 0xff) >> 2) * 64];
        try {
            if (mode < 2) {
                inflate(new Inflater(mode == 0), data, buffer);
            } else if (mode == 2) {
                drain(new GZIPInputStream(new ByteArrayInputStream(data, 1, data.length - 1)), buffer);
            } else {
                unzip(new ZipInputStream(new ByteArrayInputStream(data, 1, data.length - 1)), buffer);
            }
        } catch (DataFormatException e) {
            // refused
        } catch (IOException e) {
            // refused
        }
    }

    private static void inflate(Inflater inflater, byte[] data, byte[] buffer) throws DataFormatException {
        inflater.setInput(data, 1, data.length - 1);
        int total = 0;
        while (!inflater.finished() && total < LIMIT) {
            int got = inflater.inflate(buffer, 0, buffer.length);
            total += got;
            if (got > 0) {
                continue;
            }
            if (inflater.needsInput()) {
                break;
            }
            if (inflater.needsDictionary()) {
                inflater.getAdler();
                try {
                    inflater.setDictionary(DICTIONARY);
                } catch (IllegalArgumentException e) {
                    break;  // not the dictionary the stream was made with
                } catch (InternalError e) {
                    break;  // the same, as this library reports it
                }
                continue;
            }
            break;  // nothing more to give (the host's Inflater stops so too, e.g. after a raw stream's end)
        }
        if (inflater.getBytesWritten() != total && total < LIMIT) {
            throw new AssertionError("wrote " + inflater.getBytesWritten() + ", returned " + total);
        }
        inflater.getRemaining();
        inflater.getTotalIn();
        inflater.getAdler();
        inflater.end();
    }

    private static int drain(InputStream in, byte[] buffer) throws IOException {
        int total = 0;
        while (total < LIMIT) {
            int got = in.read(buffer, 0, buffer.length);
            if (got < 0) {
                break;
            }
            total += got;
        }
        in.available();
        return total;
    }

    private static void unzip(ZipInputStream in, byte[] buffer) throws IOException {
        int total = 0;
        for (ZipEntry entry; total < LIMIT && (entry = in.getNextEntry()) != null;) {
            entry.getName();
            entry.getSize();
            entry.getCompressedSize();
            entry.getCrc();
            entry.getExtra();
            entry.getComment();
            entry.getTime();
            entry.isDirectory();
            entry.toString();
            total += drain(in, buffer);
            in.closeEntry();
        }
        in.close();
    }
}
