/* The state every buffer shares: 0 <= mark <= position <= limit <= capacity, mark -1 when
 * unset. Subclasses index their elements from 0 and check indexes through the helpers here;
 * `capacity` is read by the VM (JNI's GetDirectBufferCapacity). */
package java.nio;

public abstract class Buffer {
    int capacity;
    int limit;
    int position;
    int mark = -1;

    Buffer(int mark, int position, int limit, int capacity) {
        if (capacity < 0) {
            throw new IllegalArgumentException();
        }
        this.capacity = capacity;
        limit(limit);
        position(position);
        if (mark >= 0) {
            if (mark > position) {
                throw new IllegalArgumentException();
            }
            this.mark = mark;
        }
    }

    public final int capacity() {
        return capacity;
    }

    public final int position() {
        return position;
    }

    public final Buffer position(int newPosition) {
        if (newPosition < 0 || newPosition > limit) {
            throw new IllegalArgumentException();
        }
        position = newPosition;
        if (mark > newPosition) {
            mark = -1;
        }
        return this;
    }

    public final int limit() {
        return limit;
    }

    public final Buffer limit(int newLimit) {
        if (newLimit < 0 || newLimit > capacity) {
            throw new IllegalArgumentException();
        }
        limit = newLimit;
        if (position > newLimit) {
            position = newLimit;
        }
        if (mark > newLimit) {
            mark = -1;
        }
        return this;
    }

    public final Buffer mark() {
        mark = position;
        return this;
    }

    public final Buffer reset() {
        if (mark < 0) {
            throw new InvalidMarkException();
        }
        position = mark;
        return this;
    }

    public final Buffer clear() {
        position = 0;
        limit = capacity;
        mark = -1;
        return this;
    }

    public final Buffer flip() {
        limit = position;
        position = 0;
        mark = -1;
        return this;
    }

    public final Buffer rewind() {
        position = 0;
        mark = -1;
        return this;
    }

    public final int remaining() {
        return limit - position;
    }

    public final boolean hasRemaining() {
        return position < limit;
    }

    public abstract boolean isReadOnly();

    public abstract boolean hasArray();

    public abstract Object array();

    public abstract int arrayOffset();

    public abstract boolean isDirect();

    // The index of the next relative get of count elements, the position moved past them.
    final int nextGetIndex(int count) {
        if (limit - position < count) {
            throw new BufferUnderflowException();
        }
        int index = position;
        position = index + count;
        return index;
    }

    final int nextPutIndex(int count) {
        if (limit - position < count) {
            throw new BufferOverflowException();
        }
        int index = position;
        position = index + count;
        return index;
    }

    // An absolute index of an element of count units, checked against the limit.
    final int checkIndex(int index, int count) {
        if (index < 0 || count > limit - index) {
            throw new IndexOutOfBoundsException();
        }
        return index;
    }

    static void checkBounds(int offset, int length, int size) {
        if (offset < 0 || length < 0 || offset > size - length) {
            throw new IndexOutOfBoundsException();
        }
    }
}
