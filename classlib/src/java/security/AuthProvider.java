/* A provider that needs its user logged in (a token, a smart card) before its services work. */
package java.security;

import javax.security.auth.Subject;
import javax.security.auth.callback.CallbackHandler;
import javax.security.auth.login.LoginException;

public abstract class AuthProvider extends Provider {
    private static final long serialVersionUID = 4197859053084546461L;

    protected AuthProvider(String name, double version, String info) {
        super(name, version, info);
    }

    public abstract void login(Subject subject, CallbackHandler handler) throws LoginException;

    public abstract void logout() throws LoginException;

    /** The handler login uses when it is given none. */
    public abstract void setCallbackHandler(CallbackHandler handler);
}
