/*
 * Why a coding step stopped: the input ran out (underflow), the output is full (overflow), or
 * the next `length()` input units are malformed or unmappable. Error results of small lengths
 * are shared.
 */
package java.nio.charset;

import java.nio.BufferOverflowException;
import java.nio.BufferUnderflowException;

public class CoderResult {
    private static final int K_UNDERFLOW = 0;
    private static final int K_OVERFLOW = 1;
    private static final int K_MALFORMED = 2;
    private static final int K_UNMAPPABLE = 3;
    private static final String[] NAMES = {"UNDERFLOW", "OVERFLOW", "MALFORMED", "UNMAPPABLE"};

    public static final CoderResult UNDERFLOW = new CoderResult(K_UNDERFLOW, 0);
    public static final CoderResult OVERFLOW = new CoderResult(K_OVERFLOW, 0);

    private static final CoderResult[] MALFORMED = new CoderResult[8];
    private static final CoderResult[] UNMAPPABLE = new CoderResult[8];

    private final int kind;
    private final int length;

    private CoderResult(int kind, int length) {
        this.kind = kind;
        this.length = length;
    }

    public String toString() {
        return isError() ? NAMES[kind] + "[" + length + "]" : NAMES[kind];
    }

    public boolean isUnderflow() {
        return kind == K_UNDERFLOW;
    }

    public boolean isOverflow() {
        return kind == K_OVERFLOW;
    }

    public boolean isError() {
        return kind >= K_MALFORMED;
    }

    public boolean isMalformed() {
        return kind == K_MALFORMED;
    }

    public boolean isUnmappable() {
        return kind == K_UNMAPPABLE;
    }

    /** The length of the bad input; only for errors. */
    public int length() {
        if (!isError()) {
            throw new UnsupportedOperationException();
        }
        return length;
    }

    private static CoderResult of(int kind, CoderResult[] cache, int length) {
        if (length <= 0) {
            throw new IllegalArgumentException("Non-positive length");
        }
        if (length >= cache.length) {
            return new CoderResult(kind, length);
        }
        synchronized (cache) {
            CoderResult result = cache[length];
            if (result == null) {
                result = cache[length] = new CoderResult(kind, length);
            }
            return result;
        }
    }

    public static CoderResult malformedForLength(int length) {
        return of(K_MALFORMED, MALFORMED, length);
    }

    public static CoderResult unmappableForLength(int length) {
        return of(K_UNMAPPABLE, UNMAPPABLE, length);
    }

    public void throwException() throws CharacterCodingException {
        switch (kind) {
            case K_UNDERFLOW:
                throw new BufferUnderflowException();
            case K_OVERFLOW:
                throw new BufferOverflowException();
            case K_MALFORMED:
                throw new MalformedInputException(length);
            default:
                throw new UnmappableCharacterException(length);
        }
    }
}
