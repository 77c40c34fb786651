/* Bridges between byte streams and byte channels. A stream over a channel reads or writes
 * through it; a channel over a stream moves bytes through a heap array of at most 8192 bytes
 * a call. Closing either side closes what it wraps. */
package java.nio.channels;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.ByteBuffer;
import java.nio.channels.spi.AbstractInterruptibleChannel;

public final class Channels {
    private static final int CHUNK = 8192;

    private Channels() {
    }

    public static InputStream newInputStream(final ReadableByteChannel channel) {
        if (channel == null) {
            throw new NullPointerException();
        }
        return new InputStream() {
            public int read() throws IOException {
                byte[] one = new byte[1];
                int count;
                do {
                    count = read(one, 0, 1);
                } while (count == 0);
                return count < 0 ? -1 : one[0] & 0xFF;
            }

            public int read(byte[] buffer, int offset, int length) throws IOException {
                if (offset < 0 || length < 0 || length > buffer.length - offset) {
                    throw new IndexOutOfBoundsException();
                }
                if (length == 0) {
                    return 0;
                }
                return channel.read(ByteBuffer.wrap(buffer, offset, length));
            }

            public void close() throws IOException {
                channel.close();
            }
        };
    }

    public static OutputStream newOutputStream(final WritableByteChannel channel) {
        if (channel == null) {
            throw new NullPointerException();
        }
        return new OutputStream() {
            public void write(int b) throws IOException {
                write(new byte[] {(byte) b}, 0, 1);
            }

            public void write(byte[] buffer, int offset, int length) throws IOException {
                if (offset < 0 || length < 0 || length > buffer.length - offset) {
                    throw new IndexOutOfBoundsException();
                }
                ByteBuffer bytes = ByteBuffer.wrap(buffer, offset, length);
                while (bytes.hasRemaining()) {
                    channel.write(bytes);
                }
            }

            public void close() throws IOException {
                channel.close();
            }
        };
    }

    public static ReadableByteChannel newChannel(final InputStream in) {
        if (in == null) {
            throw new NullPointerException();
        }
        return new ReadableStreamChannel() {
            public int read(ByteBuffer destination) throws IOException {
                ensureOpen();
                int want = Math.min(destination.remaining(), CHUNK);
                if (want == 0) {
                    return 0;
                }
                byte[] chunk = new byte[want];
                int count = 0;
                begin();
                try {
                    count = in.read(chunk, 0, want);
                } finally {
                    end(count > 0);
                }
                if (count > 0) {
                    destination.put(chunk, 0, count);
                }
                return count;
            }

            protected void implCloseChannel() throws IOException {
                in.close();
            }
        };
    }

    public static WritableByteChannel newChannel(final OutputStream out) {
        if (out == null) {
            throw new NullPointerException();
        }
        return new WritableStreamChannel() {
            public int write(ByteBuffer source) throws IOException {
                ensureOpen();
                int total = source.remaining();
                byte[] chunk = new byte[Math.min(total, CHUNK)];
                boolean done = false;
                begin();
                try {
                    while (source.hasRemaining()) {
                        int step = Math.min(source.remaining(), chunk.length);
                        source.get(chunk, 0, step);
                        out.write(chunk, 0, step);
                    }
                    done = true;
                } finally {
                    end(done);
                }
                return total;
            }

            protected void implCloseChannel() throws IOException {
                out.close();
            }
        };
    }

    private abstract static class StreamChannel extends AbstractInterruptibleChannel {
        final void ensureOpen() throws ClosedChannelException {
            if (!isOpen()) {
                throw new ClosedChannelException();
            }
        }
    }

    private abstract static class ReadableStreamChannel extends StreamChannel implements ReadableByteChannel {
    }

    private abstract static class WritableStreamChannel extends StreamChannel implements WritableByteChannel {
    }
}
