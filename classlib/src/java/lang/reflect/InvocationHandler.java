/* The handler behind a proxy instance: every interface call arrives here. */
package java.lang.reflect;

public interface InvocationHandler {
    Object invoke(Object proxy, Method method, Object[] args) throws Throwable;
}
