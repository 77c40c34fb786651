/* Told when a thread it was registered for is interrupted (VMSupport.setThreadInterruptListener). */
package norq.lang;

public interface ThreadInterruptListener {
    void threadInterrupted(Thread thread);
}
