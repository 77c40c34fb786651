// cwd: scratch
// An interrupted thread's channel operation closes the channel and throws
// ClosedByInterruptException, leaving the interrupt set; another thread's close makes later
// operations throw ClosedChannelException; a channel left by an interrupt stays closed.
import java.io.*;
import java.nio.*;
import java.nio.channels.*;

public class ChannelInterrupts {
    public static void main(String[] args) throws Exception {
        RandomAccessFile raf = new RandomAccessFile("i.bin", "rw");
        raf.write(new byte[100]);
        final FileChannel ch = raf.getChannel();
        ch.position(0);
        System.out.println("read " + ch.read(ByteBuffer.allocate(10)));

        Thread.currentThread().interrupt();
        try {
            ch.read(ByteBuffer.allocateDirect(10));
            System.out.println("no exception");
        } catch (ClosedByInterruptException e) {
            System.out.println("ClosedByInterruptException, open " + ch.isOpen() + ", interrupted "
                    + Thread.interrupted());
        }
        try {
            ch.read(ByteBuffer.allocate(10));
        } catch (ClosedChannelException e) {
            System.out.println("then " + e.getClass().getName());
        }
        try {
            raf.read();
        } catch (IOException e) {
            System.out.println("the file is closed too: " + e.getClass().getName());
        }

        // The listener is gone after the operation: interrupting later closes nothing.
        final FileChannel other = new RandomAccessFile("i.bin", "rw").getChannel();
        other.write(ByteBuffer.wrap(new byte[] {1, 2, 3}));
        Thread.currentThread().interrupt();
        Thread.interrupted();
        System.out.println("after a cleared interrupt: open " + other.isOpen() + " size " + other.size());

        // A write by an interrupted thread.
        Thread writer = new Thread() {
            public void run() {
                interrupt();
                try {
                    other.write(ByteBuffer.wrap(new byte[] {4}));
                    System.out.println("writer: no exception");
                } catch (IOException e) {
                    System.out.println("writer: " + e.getClass().getName() + ", interrupted " + isInterrupted());
                }
            }
        };
        writer.start();
        writer.join();
        System.out.println("channel open " + other.isOpen());

        // Closed by another thread.
        final FileChannel third = new FileInputStream("i.bin").getChannel();
        Thread closer = new Thread() {
            public void run() {
                try {
                    third.close();
                } catch (IOException e) {
                    System.out.println(e);
                }
            }
        };
        closer.start();
        closer.join();
        try {
            third.read(ByteBuffer.allocate(1));
        } catch (ClosedChannelException e) {
            System.out.println("after another thread's close: " + e.getClass().getName());
        }
    }
}
