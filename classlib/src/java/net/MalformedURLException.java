/* Thrown for a URL text that cannot be parsed or names an unknown protocol. */
package java.net;

public class MalformedURLException extends java.io.IOException {
    public MalformedURLException() {
    }

    public MalformedURLException(String message) {
        super(message);
    }
}
