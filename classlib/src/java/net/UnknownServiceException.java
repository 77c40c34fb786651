/* The protocol or content type of a URL connection is not supported. */
package java.net;

public class UnknownServiceException extends java.io.IOException {
    public UnknownServiceException() {
    }

    public UnknownServiceException(String msg) {
        super(msg);
    }
}
