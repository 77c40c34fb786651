/*
 * A user or service: its principals and its public and private credentials, each a set that
 * setReadOnly freezes. Only what AuthProvider's callers need: the running of actions as a
 * subject (doAs, getSubject) is not part of this class library.
 */
package javax.security.auth;

import java.security.Principal;
import java.util.AbstractSet;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.Iterator;
import java.util.Set;

public final class Subject implements java.io.Serializable {
    private static final long serialVersionUID = -8308522755600156056L;

    private final Set<Principal> principals;
    private final transient Set<Object> pubCredentials;
    private final transient Set<Object> privCredentials;
    private volatile boolean readOnly;

    public Subject() {
        principals = new Guarded<Principal>(true);
        pubCredentials = new Guarded<Object>(false);
        privCredentials = new Guarded<Object>(false);
    }

    public Subject(boolean readOnly, Set<? extends Principal> principals, Set<?> pubCredentials,
            Set<?> privCredentials) {
        if (principals == null || pubCredentials == null || privCredentials == null) {
            throw new NullPointerException("invalid null input(s)");
        }
        this.principals = new Guarded<Principal>(true);
        this.pubCredentials = new Guarded<Object>(false);
        this.privCredentials = new Guarded<Object>(false);
        for (Iterator<? extends Principal> i = principals.iterator(); i.hasNext();) {
            this.principals.add(i.next());
        }
        this.pubCredentials.addAll(pubCredentials);
        this.privCredentials.addAll(privCredentials);
        this.readOnly = readOnly;
    }

    public void setReadOnly() {
        readOnly = true;
    }

    public boolean isReadOnly() {
        return readOnly;
    }

    public Set<Principal> getPrincipals() {
        return principals;
    }

    /** A new set of the principals that are instances of c; later changes are not seen. */
    public <T extends Principal> Set<T> getPrincipals(Class<T> c) {
        return select(principals, c);
    }

    public Set<Object> getPublicCredentials() {
        return pubCredentials;
    }

    public Set<Object> getPrivateCredentials() {
        return privCredentials;
    }

    public <T> Set<T> getPublicCredentials(Class<T> c) {
        return select(pubCredentials, c);
    }

    public <T> Set<T> getPrivateCredentials(Class<T> c) {
        return select(privCredentials, c);
    }

    private static <T> Set<T> select(Set<?> from, Class<T> c) {
        if (c == null) {
            throw new NullPointerException("invalid null Class provided");
        }
        Set<T> result = new HashSet<T>();
        synchronized (from) {
            for (Iterator<?> i = from.iterator(); i.hasNext();) {
                Object o = i.next();
                if (c.isInstance(o)) {
                    result.add(c.cast(o));
                }
            }
        }
        return result;
    }

    public boolean equals(Object o) {
        if (o == this) {
            return true;
        }
        if (!(o instanceof Subject)) {
            return false;
        }
        Subject other = (Subject) o;
        return principals.equals(other.principals) && pubCredentials.equals(other.pubCredentials)
                && privCredentials.equals(other.privCredentials);
    }

    public int hashCode() {
        return principals.hashCode() ^ pubCredentials.hashCode();
    }

    /** The principals and public credentials; private credentials are not shown. */
    public String toString() {
        StringBuilder text = new StringBuilder("Subject:\n");
        synchronized (principals) {
            for (Iterator<Principal> i = principals.iterator(); i.hasNext();) {
                text.append("\tPrincipal: ").append(i.next()).append('\n');
            }
        }
        synchronized (pubCredentials) {
            for (Iterator<Object> i = pubCredentials.iterator(); i.hasNext();) {
                text.append("\tPublic Credential: ").append(i.next()).append('\n');
            }
        }
        return text.toString();
    }

    /** A set that refuses changes once the subject is read-only, and nulls; principals only Principals. */
    private final class Guarded<E> extends AbstractSet<E> implements java.io.Serializable {
        private static final long serialVersionUID = 7911754171111800359L;

        private final ArrayList<E> elements = new ArrayList<E>();
        private final boolean principalsOnly;

        Guarded(boolean principalsOnly) {
            this.principalsOnly = principalsOnly;
        }

        private void checkWritable() {
            if (readOnly) {
                throw new IllegalStateException("Subject is read-only");
            }
        }

        public synchronized boolean add(E o) {
            checkWritable();
            if (o == null) {
                throw new NullPointerException("invalid null input(s)");
            }
            if (principalsOnly && !(o instanceof Principal)) {
                throw new SecurityException("attempting to add an object which is not an instance of "
                        + "java.security.Principal to a Subject's Principal Set");
            }
            if (elements.contains(o)) {
                return false;
            }
            return elements.add(o);
        }

        public synchronized Iterator<E> iterator() {
            final Iterator<E> inner = new ArrayList<E>(elements).iterator();
            return new Iterator<E>() {
                private E last;

                public boolean hasNext() {
                    return inner.hasNext();
                }

                public E next() {
                    last = inner.next();
                    return last;
                }

                public void remove() {
                    checkWritable();
                    synchronized (Guarded.this) {
                        if (last == null || !elements.remove(last)) {
                            throw new IllegalStateException();
                        }
                        last = null;
                    }
                }
            };
        }

        public synchronized boolean remove(Object o) {
            checkWritable();
            return elements.remove(o);
        }

        public synchronized void clear() {
            checkWritable();
            elements.clear();
        }

        public synchronized int size() {
            return elements.size();
        }

        public synchronized boolean contains(Object o) {
            return elements.contains(o);
        }
    }
}
