/*
 * An unbounded thread-safe queue of linked nodes. Offers append at the tail under putLock
 * and polls unlink at the head under takeLock, so the two ends do not exclude each other;
 * the head node is a dummy whose item is null. Iterators follow the links without a lock
 * (weakly consistent, never ConcurrentModificationException). size() walks the queue.
 * Serialized form: each element, then a null.
 */
package java.util.concurrent;

import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.ObjectOutputStream;
import java.util.AbstractQueue;
import java.util.ArrayList;
import java.util.Collection;
import java.util.Iterator;
import java.util.NoSuchElementException;
import java.util.Queue;

public class ConcurrentLinkedQueue<E> extends AbstractQueue<E> implements Queue<E>, java.io.Serializable {
    private static final long serialVersionUID = 196745693267521676L;

    static final class Node<E> {
        volatile E item;        // null once taken
        volatile Node<E> next;

        Node(E item) {
            this.item = item;
        }
    }

    private transient volatile Node<E> head;    // guarded by takeLock
    private transient volatile Node<E> tail;    // guarded by putLock
    private transient Object takeLock;
    private transient Object putLock;

    public ConcurrentLinkedQueue() {
        init();
    }

    public ConcurrentLinkedQueue(Collection<? extends E> c) {
        init();
        for (E e : c) {
            add(e);
        }
    }

    private void init() {
        head = tail = new Node<E>(null);
        takeLock = new Object();
        putLock = new Object();
    }

    public boolean add(E e) {
        return offer(e);
    }

    public boolean offer(E e) {
        if (e == null) {
            throw new NullPointerException();
        }
        Node<E> n = new Node<E>(e);
        synchronized (putLock) {
            tail.next = n;
            tail = n;
        }
        return true;
    }

    public E poll() {
        synchronized (takeLock) {
            for (;;) {
                Node<E> first = head.next;
                if (first == null) {
                    return null;
                }
                head = first;
                E x = first.item;
                if (x != null) {
                    first.item = null;
                    return x;
                }
                // taken by remove(Object): skip it
            }
        }
    }

    public E peek() {
        for (Node<E> p = head.next; p != null; p = p.next) {
            E x = p.item;
            if (x != null) {
                return x;
            }
        }
        return null;
    }

    public boolean isEmpty() {
        return peek() == null;
    }

    public int size() {
        int n = 0;
        for (Node<E> p = head.next; p != null; p = p.next) {
            if (p.item != null && ++n == Integer.MAX_VALUE) {
                break;
            }
        }
        return n;
    }

    public boolean contains(Object o) {
        if (o == null) {
            return false;
        }
        for (Node<E> p = head.next; p != null; p = p.next) {
            E x = p.item;
            if (x != null && o.equals(x)) {
                return true;
            }
        }
        return false;
    }

    /** Clears the item of a node; the node stays linked until a poll passes it. */
    public boolean remove(Object o) {
        if (o == null) {
            return false;
        }
        synchronized (takeLock) {
            for (Node<E> p = head.next; p != null; p = p.next) {
                E x = p.item;
                if (x != null && o.equals(x)) {
                    p.item = null;
                    return true;
                }
            }
        }
        return false;
    }

    private boolean removeNode(Node<E> n, Object x) {
        synchronized (takeLock) {
            if (n.item == x && x != null) {
                n.item = null;
                return true;
            }
            return false;
        }
    }

    public Object[] toArray() {
        ArrayList<E> l = new ArrayList<E>();
        for (Node<E> p = head.next; p != null; p = p.next) {
            E x = p.item;
            if (x != null) {
                l.add(x);
            }
        }
        return l.toArray();
    }

    public <T> T[] toArray(T[] a) {
        ArrayList<E> l = new ArrayList<E>();
        for (Node<E> p = head.next; p != null; p = p.next) {
            E x = p.item;
            if (x != null) {
                l.add(x);
            }
        }
        return l.toArray(a);
    }

    public String toString() {
        return Snapshots.text(toArray(), this);
    }

    public Iterator<E> iterator() {
        return new Iterator<E>() {
            private Node<E> nextNode;
            private E nextItem;
            private Node<E> lastNode;
            private E lastItem;

            {
                advance(head);
            }

            private void advance(Node<E> from) {
                for (Node<E> p = from.next; p != null; p = p.next) {
                    E x = p.item;
                    if (x != null) {
                        nextNode = p;
                        nextItem = x;
                        return;
                    }
                }
                nextNode = null;
                nextItem = null;
            }

            public boolean hasNext() {
                return nextNode != null;
            }

            public E next() {
                if (nextNode == null) {
                    throw new NoSuchElementException();
                }
                lastNode = nextNode;
                lastItem = nextItem;
                advance(nextNode);
                return lastItem;
            }

            public void remove() {
                if (lastNode == null) {
                    throw new IllegalStateException();
                }
                removeNode(lastNode, lastItem);
                lastNode = null;
                lastItem = null;
            }
        };
    }

    private void writeObject(ObjectOutputStream s) throws IOException {
        s.defaultWriteObject();
        for (Node<E> p = head.next; p != null; p = p.next) {
            E x = p.item;
            if (x != null) {
                s.writeObject(x);
            }
        }
        s.writeObject(null);
    }

    private void readObject(ObjectInputStream s) throws IOException, ClassNotFoundException {
        s.defaultReadObject();
        init();
        for (;;) {
            E e = (E) s.readObject();
            if (e == null) {
                break;
            }
            offer(e);
        }
    }
}
