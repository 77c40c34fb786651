/* The input side of a connected TCP socket; -1 once the peer has closed its side. */
package java.net;

import java.io.IOException;
import java.io.InputStream;

class SocketInputStream extends InputStream {
    private final SocketImpl socketImpl;
    private boolean atEnd;

    SocketInputStream(SocketImpl impl) {
        socketImpl = impl;
    }

    public int read() throws IOException {
        byte[] one = new byte[1];
        int count = read(one, 0, 1);
        return count <= 0 ? -1 : one[0] & 0xFF;
    }

    public int read(byte[] b) throws IOException {
        return read(b, 0, b.length);
    }

    public int read(byte[] b, int off, int len) throws IOException {
        if (b == null) {
            throw new NullPointerException();
        }
        if (off < 0 || len < 0 || len > b.length - off) {
            throw new ArrayIndexOutOfBoundsException();
        }
        // A stream that has ended keeps answering -1, also once the socket is closed.
        if (atEnd) {
            return -1;
        }
        PlainSocketImpl impl = (PlainSocketImpl) socketImpl;
        if (impl.isClosed()) {
            throw new SocketException("Socket closed");
        }
        if (len == 0) {
            return 0;
        }
        if (impl.isInputShut()) {
            return -1;
        }
        int count;
        try {
            count = nativeRead(b, off, len);
        } catch (IOException e) {
            throw impl.failure(e);
        }
        if (count == -1) {
            // A close from another thread ends a blocked read as if the peer had closed.
            if (impl.isClosed()) {
                throw new SocketException("Socket closed");
            }
            atEnd = true;
        }
        return count;
    }

    // Bytes that can be read without blocking (the native answers for the socket).
    public native int available() throws IOException;

    public long skip(long n) throws IOException {
        if (n <= 0) {
            return 0;
        }
        byte[] buffer = new byte[(int) Math.min(n, 4096)];
        long left = n;
        while (left > 0) {
            int count = read(buffer, 0, (int) Math.min(left, buffer.length));
            if (count < 0) {
                break;
            }
            left -= count;
        }
        return n - left;
    }

    public void close() throws IOException {
        socketImpl.close();
    }

    private native int nativeRead(byte[] b, int off, int len) throws IOException;
}
