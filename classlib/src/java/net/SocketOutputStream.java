/* The output side of a connected TCP socket: a write returns once the OS took every byte. */
package java.net;

import java.io.IOException;
import java.io.OutputStream;

class SocketOutputStream extends OutputStream {
    private final SocketImpl socketImpl;

    SocketOutputStream(SocketImpl impl) {
        socketImpl = impl;
    }

    private PlainSocketImpl openImpl() throws IOException {
        PlainSocketImpl impl = (PlainSocketImpl) socketImpl;
        if (impl.isClosed()) {
            throw new SocketException("Socket closed");
        }
        if (impl.isOutputShut()) {
            throw new SocketException("Socket output is shutdown");
        }
        return impl;
    }

    public void write(int b) throws IOException {
        PlainSocketImpl impl = openImpl();
        try {
            nativeWrite(b);
        } catch (IOException e) {
            throw impl.failure(e);
        }
    }

    public void write(byte[] b) throws IOException {
        write(b, 0, b.length);
    }

    public void write(byte[] b, int off, int len) throws IOException {
        if (b == null) {
            throw new NullPointerException();
        }
        if (off < 0 || len < 0 || len > b.length - off) {
            throw new ArrayIndexOutOfBoundsException();
        }
        PlainSocketImpl impl = openImpl();
        if (len == 0) {
            return;
        }
        try {
            nativeWrite(b, off, len);
        } catch (IOException e) {
            throw impl.failure(e);
        }
    }

    // One send attempt: the bytes the OS took, 0 when it would block.
    int writeNonBlocking(byte[] b, int off, int len) throws IOException {
        PlainSocketImpl impl = openImpl();
        try {
            return nativeWriteNonBlocking(b, off, len);
        } catch (IOException e) {
            throw impl.failure(e);
        }
    }

    public void close() throws IOException {
        socketImpl.close();
    }

    private native void nativeWrite(int b) throws IOException;

    private native void nativeWrite(byte[] b, int off, int len) throws IOException;

    private native int nativeWriteNonBlocking(byte[] b, int off, int len) throws IOException;
}
