/* Input of objects as well as primitive data. */
package java.io;

public interface ObjectInput extends DataInput {
    public Object readObject() throws ClassNotFoundException, IOException;

    public int read() throws IOException;

    public int read(byte b[]) throws IOException;

    public int read(byte b[], int off, int len) throws IOException;

    public long skip(long n) throws IOException;

    public int available() throws IOException;

    public void close() throws IOException;
}
