/*
 * A database access error: a reason, an SQLState, a vendor error code, and a chain of further
 * exceptions. Iterating yields each exception of the chain followed by its causes.
 */
package java.sql;

import java.util.Iterator;
import java.util.NoSuchElementException;

public class SQLException extends Exception implements Iterable<Throwable> {
    private static final long serialVersionUID = 2135244094396331484L;

    private String SQLState;
    private int vendorCode;
    private volatile SQLException next;

    public SQLException(String reason, String SQLState, int vendorCode) {
        super(reason);
        this.SQLState = SQLState;
        this.vendorCode = vendorCode;
    }

    public SQLException(String reason, String SQLState) {
        this(reason, SQLState, 0);
    }

    public SQLException(String reason) {
        this(reason, null, 0);
    }

    public SQLException() {
        super();
    }

    public SQLException(Throwable cause) {
        super(cause);
    }

    public SQLException(String reason, Throwable cause) {
        super(reason, cause);
    }

    public SQLException(String reason, String sqlState, Throwable cause) {
        super(reason, cause);
        this.SQLState = sqlState;
    }

    public SQLException(String reason, String sqlState, int vendorCode, Throwable cause) {
        super(reason, cause);
        this.SQLState = sqlState;
        this.vendorCode = vendorCode;
    }

    public String getSQLState() {
        return SQLState;
    }

    public int getErrorCode() {
        return vendorCode;
    }

    public SQLException getNextException() {
        return next;
    }

    /** Appends ex at the end of the chain. */
    public void setNextException(SQLException ex) {
        SQLException current = this;
        synchronized (this) {
            for (;;) {
                SQLException n = current.next;
                if (n == null) {
                    current.next = ex;
                    return;
                }
                current = n;
            }
        }
    }

    public Iterator<Throwable> iterator() {
        return new Iterator<Throwable>() {
            private SQLException exception = SQLException.this;
            private Throwable cursor = SQLException.this;

            public boolean hasNext() {
                return cursor != null;
            }

            public Throwable next() {
                Throwable t = cursor;
                if (t == null) {
                    throw new NoSuchElementException();
                }
                Throwable cause = t.getCause();
                if (cause != null) {
                    cursor = cause;
                } else {
                    exception = exception.getNextException();
                    cursor = exception;
                }
                return t;
            }

            public void remove() {
                throw new UnsupportedOperationException();
            }
        };
    }
}
