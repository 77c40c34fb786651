/* The file channel and process benchmark: a 64 MiB file copied four ways (heap buffer, direct
 * buffer, mappings, transferTo), as many bytes put into and got from a direct buffer in bulk,
 * and 50 runs of /bin/true waited for. One line per kernel: "name ms check". Usage: NioBench
 * <scratch dir> [MiB] [runs] [kernel]; a kernel name (copy.heap, copy.direct, copy.mapped,
 * copy.transferTo, bulk.put, bulk.get, exec.true) runs that one only, none only makes the
 * source file, all (the default) every one. */
package benchnio;

import java.io.File;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.RandomAccessFile;
import java.nio.ByteBuffer;
import java.nio.MappedByteBuffer;
import java.nio.channels.FileChannel;

public class NioBench {
    static final int CHUNK = 65536;

    public static void main(String[] args) throws Exception {
        File dir = new File(args[0]);
        int mib = args.length > 1 ? Integer.parseInt(args[1]) : 64;
        int runs = args.length > 2 ? Integer.parseInt(args[2]) : 50;
        String which = args.length > 3 ? args[3] : "all";
        boolean all = which.equals("all");
        File source = new File(dir, "source.bin");
        long size = (long) mib << 20;
        makeSource(source, size);

        String[] kinds = {"heap", "direct", "mapped", "transferTo"};
        for (String kind : kinds) {
            if (!all && !which.equals("copy." + kind)) {
                continue;
            }
            File target = new File(dir, kind + ".bin");
            target.delete();
            long start = System.currentTimeMillis();
            copy(kind, source, target, size);
            long ms = System.currentTimeMillis() - start;
            System.out.println("copy." + kind + " " + ms + " " + checksum(target));
            target.delete();
        }

        for (int put = 1; put >= 0; put--) {
            String name = put == 1 ? "bulk.put" : "bulk.get";
            if (!all && !which.equals(name)) {
                continue;
            }
            long start = System.currentTimeMillis();
            long check = bulk(put == 1, size);
            System.out.println(name + " " + (System.currentTimeMillis() - start) + " " + check);
        }

        if (!all && !which.equals("exec.true")) {
            source.delete();
            return;
        }
        long start = System.currentTimeMillis();
        int failures = 0;
        for (int i = 0; i < runs; i++) {
            Process p = Runtime.getRuntime().exec("/bin/true");
            if (p.waitFor() != 0) {
                failures++;
            }
            p.getInputStream().close();
            p.getErrorStream().close();
            p.getOutputStream().close();
        }
        System.out.println("exec.true " + (System.currentTimeMillis() - start) + " " + failures);
        source.delete();
    }

    // size bytes through one direct buffer in bulk: puts from an array, or gets into one. The
    // check sums one byte of each block, which the loop changes block by block.
    static long bulk(boolean put, long size) {
        ByteBuffer direct = ByteBuffer.allocateDirect(CHUNK);
        byte[] array = new byte[CHUNK];
        long sum = 0;
        for (long done = 0; done < size; done += CHUNK) {
            direct.clear();
            if (put) {
                array[7] = (byte) (done >>> 16);
                direct.put(array);
                sum += direct.get(7);
            } else {
                direct.put(7, (byte) (done >>> 16));
                direct.get(array);
                sum += array[7];
            }
        }
        return sum;
    }

    static void makeSource(File file, long size) throws IOException {
        RandomAccessFile raf = new RandomAccessFile(file, "rw");
        FileChannel ch = raf.getChannel();
        ByteBuffer block = ByteBuffer.allocate(CHUNK);
        int seed = 12345;
        for (int i = 0; i < CHUNK; i++) {
            seed = seed * 1103515245 + 12345;
            block.put((byte) (seed >>> 16));
        }
        for (long done = 0; done < size; done += CHUNK) {
            block.clear();
            block.putInt(0, (int) done);
            ch.write(block);
        }
        raf.close();
    }

    static void copy(String kind, File from, File to, long size) throws IOException {
        RandomAccessFile in = new RandomAccessFile(from, "r");
        RandomAccessFile out = new RandomAccessFile(to, "rw");
        FileChannel source = in.getChannel();
        FileChannel target = out.getChannel();
        if (kind.equals("transferTo")) {
            for (long done = 0; done < size; ) {
                done += source.transferTo(done, size - done, target);
            }
        } else if (kind.equals("mapped")) {
            MappedByteBuffer src = source.map(FileChannel.MapMode.READ_ONLY, 0, size);
            MappedByteBuffer dst = target.map(FileChannel.MapMode.READ_WRITE, 0, size);
            dst.put(src);
            dst.force();
        } else {
            ByteBuffer buffer = kind.equals("heap") ? ByteBuffer.allocate(CHUNK) : ByteBuffer.allocateDirect(CHUNK);
            while (source.read(buffer) > 0) {
                buffer.flip();
                target.write(buffer);
                buffer.clear();
            }
        }
        in.close();
        out.close();
    }

    // The length and a sum over two of the first four bytes of every block, where makeSource
    // wrote the block's offset: cheap, and enough to catch a copy that lost or moved blocks.
    static String checksum(File file) throws IOException {
        RandomAccessFile raf = new RandomAccessFile(file, "r");
        long length = raf.length();
        long sum = 0;
        byte[] one = new byte[4];
        for (long at = 0; at + 4 <= length; at += CHUNK) {
            raf.seek(at);
            raf.readFully(one);
            sum = sum * 31 + (one[0] & 0xFF) + (one[3] & 0xFF);
        }
        raf.close();
        return length + ":" + Long.toHexString(sum);
    }
}
