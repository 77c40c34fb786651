/* Registration bookkeeping and blocking mode of selectable channels. A channel's keys are
 * cancelled when it closes. */
package java.nio.channels.spi;

import java.io.IOException;
import java.nio.channels.ClosedChannelException;
import java.nio.channels.IllegalBlockingModeException;
import java.nio.channels.IllegalSelectorException;
import java.nio.channels.SelectableChannel;
import java.nio.channels.SelectionKey;
import java.nio.channels.Selector;
import java.util.ArrayList;

public abstract class AbstractSelectableChannel extends SelectableChannel {
    private final SelectorProvider provider;
    private final ArrayList<SelectionKey> keys = new ArrayList<SelectionKey>();
    private final Object blockingLock = new Object();
    private volatile boolean blocking = true;

    protected AbstractSelectableChannel(SelectorProvider provider) {
        this.provider = provider;
    }

    public final SelectorProvider provider() {
        return provider;
    }

    public final synchronized boolean isRegistered() {
        for (int i = 0; i < keys.size(); i++) {
            if (keys.get(i).isValid()) {
                return true;
            }
        }
        return false;
    }

    public final synchronized SelectionKey keyFor(Selector sel) {
        for (int i = 0; i < keys.size(); i++) {
            SelectionKey key = keys.get(i);
            if (key.selector() == sel && key.isValid()) {
                return key;
            }
        }
        return null;
    }

    public final SelectionKey register(Selector sel, int ops, Object att) throws ClosedChannelException {
        if (!isOpen()) {
            throw new ClosedChannelException();
        }
        if ((ops & ~validOps()) != 0) {
            throw new IllegalArgumentException();
        }
        if (!(sel instanceof AbstractSelector) || sel.provider() != provider) {
            throw new IllegalSelectorException();
        }
        synchronized (blockingLock) {
            if (blocking) {
                throw new IllegalBlockingModeException();
            }
            synchronized (this) {
                SelectionKey key = keyFor(sel);
                if (key != null) {
                    key.interestOps(ops);
                    key.attach(att);
                    return key;
                }
                key = ((AbstractSelector) sel).register(this, ops, att);
                keys.add(key);
                return key;
            }
        }
    }

    protected final void implCloseChannel() throws IOException {
        implCloseSelectableChannel();
        SelectionKey[] copy;
        synchronized (this) {
            copy = keys.toArray(new SelectionKey[keys.size()]);
        }
        for (int i = 0; i < copy.length; i++) {
            copy[i].cancel();
        }
    }

    protected abstract void implCloseSelectableChannel() throws IOException;

    public final boolean isBlocking() {
        return blocking;
    }

    public final Object blockingLock() {
        return blockingLock;
    }

    public final SelectableChannel configureBlocking(boolean block) throws IOException {
        synchronized (blockingLock) {
            if (!isOpen()) {
                throw new ClosedChannelException();
            }
            if (blocking == block) {
                return this;
            }
            if (block && isRegistered()) {
                throw new IllegalBlockingModeException();
            }
            implConfigureBlocking(block);
            blocking = block;
        }
        return this;
    }

    protected abstract void implConfigureBlocking(boolean block) throws IOException;
}
