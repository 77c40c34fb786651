/* The file channel of FileInputStream, FileOutputStream and RandomAccessFile. It shares the
 * stream's FileDescriptor (`fd`, read by the natives) and so its file position; closing either
 * closes both. Operations that move the position hold positionLock; the natives keep no state.
 * Locks are kept by this channel alone: they exclude overlapping locks taken through it, not
 * other channels or processes. */
package norq.nio.channels;

import java.io.Closeable;
import java.io.FileDescriptor;
import java.io.IOException;
import java.nio.Buffer;
import java.nio.ByteBuffer;
import java.nio.MappedByteBuffer;
import java.nio.channels.ClosedChannelException;
import java.nio.channels.FileChannel;
import java.nio.channels.FileLock;
import java.nio.channels.NonReadableChannelException;
import java.nio.channels.NonWritableChannelException;
import java.nio.channels.OverlappingFileLockException;
import java.nio.channels.ReadableByteChannel;
import java.nio.channels.SocketChannel;
import java.nio.channels.WritableByteChannel;
import java.util.ArrayList;

public class FileChannelImpl extends FileChannel {
    // Bytes moved per native call for buffers without an array, and per transfer step.
    private static final int CHUNK = 65536;

    private final FileDescriptor fd;
    private final boolean readable;
    private final boolean writable;
    private final boolean append;
    private final Closeable parent;     // the stream or file whose descriptor this is
    private final Object positionLock = new Object();
    private final ArrayList<Lock> locks = new ArrayList<Lock>();
    private byte[] scratch;  // bytes of buffers without an array pass through it; positionLock

    public FileChannelImpl(FileDescriptor fd, boolean readable, boolean writable, boolean append,
                           Closeable parent) {
        this.fd = fd;
        this.readable = readable;
        this.writable = writable;
        this.append = append;
        this.parent = parent;
    }

    protected void implCloseChannel() throws IOException {
        synchronized (locks) {
            for (int i = 0; i < locks.size(); i++) {
                locks.get(i).valid = false;
            }
            locks.clear();
        }
        parent.close();
    }

    private void ensureOpen() throws ClosedChannelException {
        if (!isOpen()) {
            throw new ClosedChannelException();
        }
    }

    private void ensureReadable() throws ClosedChannelException {
        ensureOpen();
        if (!readable) {
            throw new NonReadableChannelException();
        }
    }

    private void ensureWritable() throws ClosedChannelException {
        ensureOpen();
        if (!writable) {
            throw new NonWritableChannelException();
        }
    }

    // ---- Reading and writing at the position

    public int read(ByteBuffer destination) throws IOException {
        ensureReadable();
        synchronized (positionLock) {
            return readAtPosition(destination);
        }
    }

    // One read into the buffer's remaining room: the count, -1 at the end of the file.
    private int readAtPosition(ByteBuffer destination) throws IOException {
        if (destination.isReadOnly()) {
            throw new IllegalArgumentException("Read-only buffer");
        }
        int room = destination.remaining();
        if (room == 0) {
            return 0;
        }
        int count = 0;
        begin();
        try {
            if (destination.hasArray()) {
                count = nativeRead(destination.array(), destination.arrayOffset() + destination.position(), room);
                if (count > 0) {
                    destination.position(destination.position() + count);
                }
            } else if (destination.isDirect()) {
                count = nativeReadDirect(destination, destination.position(), room);
                if (count > 0) {
                    destination.position(destination.position() + count);
                }
            } else {
                byte[] chunk = scratch();
                count = nativeRead(chunk, 0, room < chunk.length ? room : chunk.length);
                if (count > 0) {
                    destination.put(chunk, 0, count);
                }
            }
        } finally {
            end(count != 0);
        }
        return count;
    }

    public int write(ByteBuffer source) throws IOException {
        ensureWritable();
        synchronized (positionLock) {
            return writeAtPosition(source);
        }
    }

    // Writes all the buffer's remaining bytes.
    private int writeAtPosition(ByteBuffer source) throws IOException {
        int total = source.remaining();
        if (total == 0) {
            return 0;
        }
        boolean done = false;
        begin();
        try {
            if (source.hasArray()) {
                nativeWrite(source.array(), source.arrayOffset() + source.position(), total);
                source.position(source.position() + total);
            } else if (source.isDirect()) {
                nativeWriteDirect(source, source.position(), total);
                source.position(source.position() + total);
            } else {
                byte[] chunk = scratch();
                for (int left = total; left > 0; ) {
                    int step = left < chunk.length ? left : chunk.length;
                    source.get(chunk, 0, step);
                    nativeWrite(chunk, 0, step);
                    left -= step;
                }
            }
            done = true;
        } finally {
            end(done);
        }
        return total;
    }

    private byte[] scratch() {
        if (scratch == null) {
            scratch = new byte[CHUNK];
        }
        return scratch;
    }

    public long read(ByteBuffer[] destinations, int offset, int length) throws IOException {
        checkSlice(destinations.length, offset, length);
        ensureReadable();
        long total = 0;
        synchronized (positionLock) {
            for (int i = offset; i < offset + length; i++) {
                int room = destinations[i].remaining();
                int count = readAtPosition(destinations[i]);
                if (count < 0) {
                    return total == 0 ? -1 : total;
                }
                total += count;
                if (count < room) {
                    break;
                }
            }
        }
        return total;
    }

    public long write(ByteBuffer[] sources, int offset, int length) throws IOException {
        checkSlice(sources.length, offset, length);
        ensureWritable();
        long total = 0;
        synchronized (positionLock) {
            for (int i = offset; i < offset + length; i++) {
                total += writeAtPosition(sources[i]);
            }
        }
        return total;
    }

    private static void checkSlice(int size, int offset, int length) {
        if (offset < 0 || length < 0 || offset > size - length) {
            throw new IndexOutOfBoundsException();
        }
    }

    // ---- Reading and writing at a given position; the channel's position is kept

    public int read(ByteBuffer destination, long position) throws IOException {
        if (position < 0) {
            throw new IllegalArgumentException("Negative position");
        }
        ensureReadable();
        synchronized (positionLock) {
            long saved = nativePosition();
            try {
                nativeSeek(position);
                return readAtPosition(destination);
            } finally {
                if (isOpen()) {
                    nativeSeek(saved);
                }
            }
        }
    }

    public int write(ByteBuffer source, long position) throws IOException {
        if (position < 0) {
            throw new IllegalArgumentException("Negative position");
        }
        ensureWritable();
        synchronized (positionLock) {
            long saved = nativePosition();
            try {
                nativeSeek(position);
                return writeAtPosition(source);
            } finally {
                if (isOpen()) {
                    nativeSeek(saved);
                }
            }
        }
    }

    // ---- Position and size

    public long position() throws IOException {
        ensureOpen();
        synchronized (positionLock) {
            return append ? nativeSize() : nativePosition();
        }
    }

    public FileChannel position(long newPosition) throws IOException {
        if (newPosition < 0) {
            throw new IllegalArgumentException();
        }
        ensureOpen();
        synchronized (positionLock) {
            nativeSeek(newPosition);
        }
        return this;
    }

    public long size() throws IOException {
        ensureOpen();
        return nativeSize();
    }

    /* Cuts the file to size when it is longer (never grows it); a position beyond the new
     * size moves to it. */
    public FileChannel truncate(long size) throws IOException {
        if (size < 0) {
            throw new IllegalArgumentException("Negative size");
        }
        ensureWritable();
        synchronized (positionLock) {
            if (size < nativeSize()) {
                nativeTruncate(size);
            }
            if (nativePosition() > size) {
                nativeSeek(size);
            }
        }
        return this;
    }

    public void force(boolean metaData) throws IOException {
        ensureOpen();
        fd.sync();
    }

    // ---- Transfers

    public long transferTo(long position, long count, WritableByteChannel target) throws IOException {
        if (position < 0 || count < 0) {
            throw new IllegalArgumentException();
        }
        ensureReadable();
        if (!target.isOpen()) {
            throw new ClosedChannelException();
        }
        long size = nativeSize();
        if (position >= size || count == 0) {
            return 0;
        }
        if (count > size - position) {
            count = size - position;
        }
        // To another file the system copies, when it will. (Tested first: a file target then
        // never loads a socket class.)
        if (target instanceof FileChannelImpl) {
            long sent = ((FileChannelImpl) target).receive(fd, position, count);
            if (sent >= 0) {
                return sent;
            }
        } else if (isSocketChannel(target)) {
            // To a socket too: one sendfile of at most 2^31 - 1 bytes; a failure (a non-blocking
            // socket that would block, say) leaves it to the copy below.
            long sent = transferImplSocket(fd, ((SocketChannel) target).socket(), position,
                    count < Integer.MAX_VALUE ? count : Integer.MAX_VALUE);
            if (sent >= 0) {
                return sent;
            }
        }
        ByteBuffer chunk = ByteBuffer.allocate(count < CHUNK ? (int) count : CHUNK);
        long done = 0;
        while (done < count) {
            chunk.clear();
            if (count - done < chunk.capacity()) {
                chunk.limit((int) (count - done));
            }
            int got = read(chunk, position + done);
            if (got <= 0) {
                break;
            }
            chunk.flip();
            int written = target.write(chunk);
            done += written;
            if (written < got) {
                break;
            }
        }
        return done;
    }

    /* Whether the target is a SocketChannel, asked by class name: other targets then load no
     * socket class (while none is loaded, no target can be one). */
    private static boolean isSocketChannel(WritableByteChannel target) {
        for (Class<?> c = target.getClass(); c != null; c = c.getSuperclass()) {
            if (c.getName().equals("java.nio.channels.SocketChannel")) {
                return true;
            }
        }
        return false;
    }

    /* count bytes of the source file from position, written by the system (sendfile) at this
     * channel's position, which moves on past them as a write's would; the source's position
     * stays. -1 when the system copies nothing (this channel not writable, appending, or closed;
     * the first send refused): the caller then copies the bytes itself. */
    private long receive(FileDescriptor source, long position, long count) throws IOException {
        if (!writable || append || !isOpen()) {
            return -1;
        }
        synchronized (positionLock) {
            long done = 0;
            boolean completed = false;
            begin();
            try {
                while (done < count) {
                    long step = count - done < Integer.MAX_VALUE ? count - done : Integer.MAX_VALUE;
                    long sent = transferImplFile(source, fd, position + done, step);
                    if (sent <= 0) {
                        break;
                    }
                    done += sent;
                }
                completed = true;
            } finally {
                end(completed);
            }
            return done > 0 ? done : -1;
        }
    }

    public long transferFrom(ReadableByteChannel source, long position, long count) throws IOException {
        if (position < 0 || count < 0) {
            throw new IllegalArgumentException();
        }
        ensureWritable();
        if (!source.isOpen()) {
            throw new ClosedChannelException();
        }
        if (position > nativeSize() || count == 0) {
            return 0;
        }
        ByteBuffer chunk = ByteBuffer.allocate(count < CHUNK ? (int) count : CHUNK);
        long done = 0;
        while (done < count) {
            chunk.clear();
            if (count - done < chunk.capacity()) {
                chunk.limit((int) (count - done));
            }
            int got = source.read(chunk);
            if (got <= 0) {
                break;
            }
            chunk.flip();
            write(chunk, position + done);
            done += got;
        }
        return done;
    }

    // ---- Mappings

    public MappedByteBuffer map(MapMode mode, long position, long size) throws IOException {
        if (mode == null) {
            throw new NullPointerException();
        }
        if (position < 0) {
            throw new IllegalArgumentException("Negative position");
        }
        if (size < 0) {
            throw new IllegalArgumentException("Negative size");
        }
        if (size > Integer.MAX_VALUE) {
            throw new IllegalArgumentException("Size exceeds Integer.MAX_VALUE");
        }
        if (position + size < 0) {
            throw new IllegalArgumentException("Position + size overflow");
        }
        ensureReadable();
        boolean readOnly = mode == MapMode.READ_ONLY;
        if (!readOnly && !writable) {
            throw new NonWritableChannelException();
        }
        MappedByteBuffer buffer;
        synchronized (positionLock) {
            buffer = nativeMap(readOnly, mode == MapMode.PRIVATE, position, size);
        }
        // A read-only region wholly beyond the end maps nothing.
        if (buffer == null) {
            buffer = (MappedByteBuffer) ByteBuffer.allocateDirect(0).asReadOnlyBuffer();
        }
        return buffer;
    }

    /* Releases a buffer's mapping (or direct memory) at once; any later use of the buffer or
     * its views throws IllegalStateException. Buffers of no mapping are left alone. */
    public void unmap(MappedByteBuffer buffer) {
        nativeUnmap(buffer);
    }

    // ---- Locks

    private final class Lock extends FileLock {
        volatile boolean valid = true;

        Lock(long position, long size, boolean shared) {
            super(FileChannelImpl.this, position, size, shared);
        }

        public boolean isValid() {
            return valid && isOpen();
        }

        public void release() throws IOException {
            if (!isOpen()) {
                throw new ClosedChannelException();
            }
            synchronized (locks) {
                valid = false;
                locks.remove(this);
            }
        }
    }

    public FileLock lock(long position, long size, boolean shared) throws IOException {
        return tryLock(position, size, shared);
    }

    public FileLock tryLock(long position, long size, boolean shared) throws IOException {
        if (position < 0 || size < 0 || position + size < 0) {
            throw new IllegalArgumentException();
        }
        ensureOpen();
        if (shared && !readable) {
            throw new NonReadableChannelException();
        }
        if (!shared && !writable) {
            throw new NonWritableChannelException();
        }
        synchronized (locks) {
            for (int i = 0; i < locks.size(); i++) {
                if (locks.get(i).overlaps(position, size)) {
                    throw new OverlappingFileLockException();
                }
            }
            Lock lock = new Lock(position, size, shared);
            locks.add(lock);
            return lock;
        }
    }

    // ---- Natives

    private native int nativeRead(byte[] buffer, int offset, int length) throws IOException;

    private native int nativeWrite(byte[] buffer, int offset, int length) throws IOException;

    /* A direct buffer's bytes from offset, straight between its memory and the file. */
    private native int nativeReadDirect(ByteBuffer buffer, int offset, int length) throws IOException;

    private native void nativeWriteDirect(ByteBuffer buffer, int offset, int length) throws IOException;

    private native long nativePosition() throws IOException;

    private native void nativeSeek(long position) throws IOException;

    private native void nativeTruncate(long size) throws IOException;

    private native long nativeSize() throws IOException;

    private native MappedByteBuffer nativeMap(boolean readOnly, boolean copyOnWrite, long position, long size)
            throws IOException;

    private native void nativeUnmap(Buffer buffer);

    private native long transferImplSocket(FileDescriptor source, java.net.Socket socket, long position, long count);

    /* count bytes from position of the source written at the target's position, which moves on:
     * the bytes sent, -1 when either is closed or the system refuses. */
    private native long transferImplFile(FileDescriptor source, FileDescriptor target, long position, long count);
}
