/* The selector of the socket channels, and the provider that makes them. A select waits in
 * slices so that wakeup() and close() take effect without a descriptor of their own. */
package java.net;

import java.io.FileDescriptor;
import java.io.IOException;
import java.nio.channels.ClosedSelectorException;
import java.nio.channels.SelectableChannel;
import java.nio.channels.SelectionKey;
import java.nio.channels.ServerSocketChannel;
import java.nio.channels.SocketChannel;
import java.nio.channels.spi.AbstractSelectableChannel;
import java.nio.channels.spi.AbstractSelectionKey;
import java.nio.channels.spi.AbstractSelector;
import java.nio.channels.spi.SelectorProvider;
import java.util.ArrayList;
import java.util.Collections;
import java.util.HashSet;
import java.util.Iterator;
import java.util.Set;

public final class SelectorImpl extends AbstractSelector {
    private static final long SLICE = 100;

    private final HashSet<SelectionKey> keys = new HashSet<SelectionKey>();
    private final HashSet<SelectionKey> selected = new HashSet<SelectionKey>();
    private volatile boolean wakeupPending;

    private SelectorImpl(SelectorProvider provider) {
        super(provider);
    }

    public static SelectorProvider newProvider() {
        return new Provider();
    }

    private static final class Provider extends SelectorProvider {
        public AbstractSelector openSelector() {
            return new SelectorImpl(this);
        }

        public ServerSocketChannel openServerSocketChannel() throws IOException {
            return new ServerSocketChannelImpl(this);
        }

        public SocketChannel openSocketChannel() throws IOException {
            return new SocketChannelImpl(this, null);
        }
    }

    private static final class Key extends AbstractSelectionKey {
        final SelectableChannel channel;
        final SelectorImpl selector;
        volatile int interest;
        volatile int ready;

        Key(SelectableChannel channel, SelectorImpl selector, int interest) {
            this.channel = channel;
            this.selector = selector;
            this.interest = interest;
        }

        public SelectableChannel channel() {
            return channel;
        }

        public java.nio.channels.Selector selector() {
            return selector;
        }

        public int interestOps() {
            check();
            return interest;
        }

        public SelectionKey interestOps(int ops) {
            check();
            if ((ops & ~channel.validOps()) != 0) {
                throw new IllegalArgumentException();
            }
            interest = ops;
            return this;
        }

        public int readyOps() {
            check();
            return ready;
        }

        private void check() {
            if (!isValid()) {
                throw new java.nio.channels.CancelledKeyException();
            }
        }
    }

    // The channel's socket descriptor object, null once it is closed.
    private static FileDescriptor descriptorOf(SelectableChannel channel) {
        SocketImpl impl = channel instanceof SocketChannelImpl ? ((SocketChannelImpl) channel).impl
                : ((ServerSocketChannelImpl) channel).impl;
        return impl.fd;
    }

    protected SelectionKey register(AbstractSelectableChannel ch, int ops, Object att) {
        if (!isOpen()) {
            throw new ClosedSelectorException();
        }
        if (!(ch instanceof SocketChannelImpl) && !(ch instanceof ServerSocketChannelImpl)) {
            throw new java.nio.channels.IllegalSelectorException();
        }
        Key key = new Key(ch, this, ops);
        key.attach(att);
        synchronized (keys) {
            keys.add(key);
        }
        return key;
    }

    public Set<SelectionKey> keys() {
        if (!isOpen()) {
            throw new ClosedSelectorException();
        }
        return Collections.unmodifiableSet(keys);
    }

    public Set<SelectionKey> selectedKeys() {
        if (!isOpen()) {
            throw new ClosedSelectorException();
        }
        return selected;
    }

    public int selectNow() throws IOException {
        return doSelect(0, false);
    }

    public int select(long timeout) throws IOException {
        if (timeout < 0) {
            throw new IllegalArgumentException("Negative timeout");
        }
        return doSelect(timeout, timeout == 0);
    }

    public int select() throws IOException {
        return doSelect(0, true);
    }

    public java.nio.channels.Selector wakeup() {
        wakeupPending = true;
        return this;
    }

    protected void implCloseSelector() throws IOException {
        wakeupPending = true;
        synchronized (keys) {
            Iterator<SelectionKey> it = new ArrayList<SelectionKey>(keys).iterator();
            while (it.hasNext()) {
                it.next().cancel();
            }
            keys.clear();
            selected.clear();
        }
    }

    private void dropCancelled() {
        Set<SelectionKey> cancelled = cancelledKeys();
        synchronized (cancelled) {
            synchronized (keys) {
                keys.removeAll(cancelled);
                selected.removeAll(cancelled);
            }
            cancelled.clear();
        }
    }

    // forever: wait until something is ready or wakeup(); otherwise at most timeout ms.
    private int doSelect(long timeout, boolean forever) throws IOException {
        if (!isOpen()) {
            throw new ClosedSelectorException();
        }
        long left = timeout;
        for (;;) {
            if (wakeupPending) {
                wakeupPending = false;
                return 0;
            }
            long slice = forever ? SLICE : Math.min(left, SLICE);
            int count = selectOnce(slice);
            if (count > 0 || !isOpen()) {
                return count;
            }
            if (!forever) {
                left -= slice;
                if (left <= 0) {
                    return 0;
                }
            }
            if (Thread.currentThread().isInterrupted()) {
                return 0;
            }
        }
    }

    private int selectOnce(long millis) throws IOException {
        dropCancelled();
        Key[] all;
        synchronized (keys) {
            all = keys.toArray(new Key[keys.size()]);
        }
        FileDescriptor[] readFDs = new FileDescriptor[all.length];
        FileDescriptor[] writeFDs = new FileDescriptor[all.length];
        Key[] readKeys = new Key[all.length];
        Key[] writeKeys = new Key[all.length];
        int readCount = 0;
        int writeCount = 0;
        for (int i = 0; i < all.length; i++) {
            Key key = all[i];
            if (!key.isValid()) {
                continue;
            }
            FileDescriptor fd = descriptorOf(key.channel);
            if (fd == null) {
                continue;
            }
            int interest = key.interest;
            if ((interest & (SelectionKey.OP_READ | SelectionKey.OP_ACCEPT)) != 0) {
                readKeys[readCount] = key;
                readFDs[readCount++] = fd;
            }
            if ((interest & (SelectionKey.OP_WRITE | SelectionKey.OP_CONNECT)) != 0) {
                writeKeys[writeCount] = key;
                writeFDs[writeCount++] = fd;
            }
        }
        int[] flags = new int[readCount + writeCount];
        if (!nativeSelect(readFDs, writeFDs, readCount, writeCount, millis, flags)) {
            return 0;
        }
        for (int i = 0; i < all.length; i++) {
            all[i].ready = 0;
        }
        for (int i = 0; i < readCount; i++) {
            if (flags[i] != 0) {
                readKeys[i].ready |= readKeys[i].interest & (SelectionKey.OP_READ | SelectionKey.OP_ACCEPT);
            }
        }
        for (int j = 0; j < writeCount; j++) {
            if (flags[readCount + j] != 0) {
                Key key = writeKeys[j];
                int ops = key.interest & (SelectionKey.OP_WRITE | SelectionKey.OP_CONNECT);
                if (key.channel instanceof SocketChannelImpl && ((SocketChannelImpl) key.channel).isConnectionPending()) {
                    ops &= SelectionKey.OP_CONNECT;
                } else {
                    ops &= SelectionKey.OP_WRITE;
                }
                key.ready |= ops;
            }
        }
        int count = 0;
        synchronized (keys) {
            for (int i = 0; i < all.length; i++) {
                if (all[i].ready != 0 && all[i].isValid()) {
                    selected.add(all[i]);
                    count++;
                }
            }
        }
        return count;
    }

    // One wait on a read and a write descriptor (either may be null) for the channels.
    static boolean selectOne(FileDescriptor read, FileDescriptor write, long millis, int[] flags) {
        FileDescriptor[] reads = new FileDescriptor[] {read};
        FileDescriptor[] writes = new FileDescriptor[] {write};
        return nativeSelect(reads, writes, read != null ? 1 : 0, write != null ? 1 : 0, millis, flags);
    }

    private static native boolean nativeSelect(FileDescriptor[] readFDs, FileDescriptor[] writeFDs, int readCount,
            int writeCount, long timeout, int[] flags);
}
