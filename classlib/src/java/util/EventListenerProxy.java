/* A wrapper that adds information to an EventListener: the base of named listener proxies. */
package java.util;

public abstract class EventListenerProxy implements EventListener {
    private final EventListener listener;

    public EventListenerProxy(EventListener listener) {
        this.listener = listener;
    }

    public EventListener getListener() {
        return listener;
    }
}
