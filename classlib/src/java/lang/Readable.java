/* A source of characters read into a CharBuffer. */
package java.lang;

public interface Readable {
    int read(java.nio.CharBuffer target) throws java.io.IOException;
}
