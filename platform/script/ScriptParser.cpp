/*
 * Parses script text by recursive descent over the tokens from Tokenize, with at_ as the only
 * cursor. ParseProgram, ParseStatements and ParseExpression each build a fresh Parser and call
 * program, statements or lone. Statements are dispatched on their first word. Blocks read until
 * their own closing word, or any other block closer. Expressions are read by precedence climbing
 * in binary, with prefix and primary beneath it. Nest counts depth through blocks, argument lists
 * and expression levels, raising Out of stack space past MaxScriptNesting, and Context records
 * which Exit statements are allowed where they stand.
 */
#include "platform/script/ScriptParser.h"

#include "platform/script/ScriptError.h"
#include "platform/script/ScriptLexer.h"

#include <functional>
#include <utility>

namespace quorinth {
namespace {

// Binding strength of the operators, loosest first.
enum Precedence : int {
    ImpLevel = 1,
    EqvLevel,
    XorLevel,
    OrLevel,
    AndLevel,
    NotLevel,
    ComparisonLevel,
    ConcatenateLevel,
    AddLevel,
    ModLevel,
    IntegerDivideLevel,
    MultiplyLevel,
    NegateLevel,
    PowerLevel,
    // Only the operand to the right of ^ is read at this level, so no further ^ is taken into it.
    PowerOperandLevel,
};

struct BinaryOperator {
    Operator op;
    int level; // 0: the token is no binary operator
};

class Parser {
public:
    explicit Parser(const QString& text) : tokens_(Tokenize(text)) {}

    // Procedures may appear between top-level statements, and each is collected apart from the
    // statement list.
    ProgramSyntax program() {
        ProgramSyntax program;
        for (;;) {
            skipSeparators();
            if (peek().kind == TokenKind::End) {
                return program;
            }
            if (startsProcedure()) {
                program.procedures.push_back(procedure());
            } else {
                program.statements.push_back(statement());
            }
            endOfStatement();
        }
    }

    // Unlike program, this treats Sub and Function as ordinary words, so they fail as statements.
    Block statements() {
        Block block;
        for (;;) {
            skipSeparators();
            if (peek().kind == TokenKind::End) {
                return block;
            }
            block.push_back(statement());
            endOfStatement();
        }
    }

    // Reads a whole text as one expression, allowing blank lines around it. A text with no tokens
    // gives nullptr rather than an error.
    ExpressionPointer lone() {
        while (peek().kind == TokenKind::LineEnd) {
            ++at_;
        }
        if (peek().kind == TokenKind::End) {
            return nullptr;
        }
        ExpressionPointer result = expression();
        while (peek().kind == TokenKind::LineEnd) {
            ++at_;
        }
        if (peek().kind != TokenKind::End) {
            fail(ExpectedEndOfStatement);
        }
        return result;
    }

private:
    // Counts one level of nesting for as long as it lives.
    class Nest {
    public:
        explicit Nest(Parser& parser) : parser_(parser) {
            // The depth is counted before the check, and the destructor still undoes it when fail
            // throws, so depth_ stays balanced.
            if (++parser_.depth_ > MaxScriptNesting) {
                parser_.fail(OutOfStackSpace);
            }
        }
        ~Nest() { --parser_.depth_; }

    private:
        Parser& parser_;
    };

    // What an Exit may leave at the point being read.
    struct Context {
        int forLoops = 0;
        int doLoops = 0;
        bool inSub = false;
        bool inFunction = false;
    };

    const Token& peek(std::size_t ahead = 0) const {
        // The last token is always End, so reading past the end keeps returning End rather than
        // running off the vector.
        return tokens_[std::min(at_ + ahead, tokens_.size() - 1)];
    }
    Place place() const { return {peek().line, peek().column}; }

    [[noreturn]] void fail(int number) const {
        RaiseScriptErrorAt(number, peek().line, peek().column);
    }

    bool isWord(const char16_t* word, std::size_t ahead = 0) const {
        return peek(ahead).kind == TokenKind::Name && peek(ahead).word == word;
    }
    bool acceptWord(const char16_t* word) {
        if (!isWord(word)) {
            return false;
        }
        ++at_;
        return true;
    }
    void expectWord(const char16_t* word, int error) {
        if (!acceptWord(word)) {
            fail(error);
        }
    }
    bool accept(TokenKind kind) {
        if (peek().kind != kind) {
            return false;
        }
        ++at_;
        return true;
    }
    void expect(TokenKind kind, int error) {
        if (!accept(kind)) {
            fail(error);
        }
    }

    bool atStatementEnd() const {
        const TokenKind kind = peek().kind;
        return kind == TokenKind::LineEnd || kind == TokenKind::Colon || kind == TokenKind::End;
    }
    bool atLineEnd() const {
        return peek().kind == TokenKind::LineEnd || peek().kind == TokenKind::End;
    }
    void endOfStatement() {
        if (!atStatementEnd()) {
            fail(ExpectedEndOfStatement);
        }
    }
    void skipSeparators() {
        while (peek().kind == TokenKind::LineEnd || peek().kind == TokenKind::Colon) {
            ++at_;
        }
    }

    // A name that may stand for a variable or procedure.
    Token identifier() {
        if (peek().kind != TokenKind::Name || IsReservedWord(peek().word)) {
            fail(ExpectedIdentifier);
        }
        return tokens_[at_++];
    }

    bool startsProcedure() const {
        // Public or Private is looked past, and the decision rests on the word after it.
        const std::size_t at = isWord(u"public") || isWord(u"private") ? 1 : 0;
        return isWord(u"sub", at) || isWord(u"function", at);
    }

    ProcedureSyntax procedure() {
        if (!acceptWord(u"public")) {
            acceptWord(u"private");
        }
        ProcedureSyntax procedure;
        procedure.isFunction = isWord(u"function");
        // Skips the Sub or Function word whose kind was just read.
        ++at_;
        const Token name = identifier();
        procedure.name = name.word;
        procedure.spelling = name.spelling;
        procedure.place = {name.line, name.column};
        // The brackets are optional, and an empty pair gives no parameters. A parameter is ByRef
        // unless it is marked ByVal.
        if (accept(TokenKind::LeftBracket) && !accept(TokenKind::RightBracket)) {
            do {
                Parameter parameter;
                parameter.byValue = acceptWord(u"byval");
                if (!parameter.byValue) {
                    acceptWord(u"byref");
                }
                parameter.name = identifier().word;
                procedure.parameters.push_back(std::move(parameter));
            } while (accept(TokenKind::Comma));
            expect(TokenKind::RightBracket, ExpectedCloseBracket);
        }
        endOfStatement();
        // The context is replaced rather than extended, so a loop outside a procedure never allows
        // Exit For or Exit Do inside its body.
        const Context outer = std::exchange(context_, Context{});
        context_.inSub = !procedure.isFunction;
        context_.inFunction = procedure.isFunction;
        procedure.body = block([this] { return isWord(u"end"); });
        context_ = outer;
        expectWord(u"end", ExpectedEnd);
        expectWord(procedure.isFunction ? u"function" : u"sub",
                   procedure.isFunction ? ExpectedFunction : ExpectedSub);
        return procedure;
    }

    // Statements up to a line that begins with a word the caller ends the block on (or the text's
    // end, which the caller reports as the missing word).
    Block block(const std::function<bool()>& ends) {
        Nest nest(*this);
        Block body;
        for (;;) {
            skipSeparators();
            // Stopping on any closing word, not only the caller's own, lets the caller report its
            // missing word. For example, For ... End If raises Expected Next.
            if (peek().kind == TokenKind::End || ends() || closesBlock()) {
                return body;
            }
            body.push_back(statement());
            endOfStatement();
        }
    }

    // A word that closes some block: an outer block's end met first is reported by the block
    // left open, as its missing word.
    bool closesBlock() const {
        for (const char16_t* word :
             {u"end", u"next", u"loop", u"wend", u"else", u"elseif", u"case"}) {
            if (isWord(word)) {
                return true;
            }
        }
        return false;
    }

    StatementPointer make(StatementKind kind, Place at) {
        auto statement = std::make_unique<Statement>();
        statement->kind = kind;
        statement->place = at;
        return statement;
    }

    StatementPointer statement() {
        const Place at = place();
        if (peek().kind != TokenKind::Name) {
            fail(ExpectedStatement);
        }
        const QString& word = peek().word;
        // Dim, Public and Private all declare variables, and Public Const or Private Const
        // declares constants instead.
        if (word == u"dim" || word == u"public" || word == u"private") {
            ++at_;
            if (acceptWord(u"const")) {
                return constants(at);
            }
            return declarations(at);
        }
        if (word == u"const") {
            ++at_;
            return constants(at);
        }
        if (word == u"if") {
            return ifStatement(at);
        }
        if (word == u"for") {
            return forStatement(at);
        }
        if (word == u"do") {
            return doStatement(at);
        }
        if (word == u"while") {
            return whileStatement(at);
        }
        if (word == u"select") {
            return selectStatement(at);
        }
        if (word == u"exit") {
            return exitStatement(at);
        }
        if (word == u"call") {
            ++at_;
            return callStatement(at, true);
        }
        if (word == u"randomize") {
            ++at_;
            auto statement = make(StatementKind::Randomize, at);
            if (!atStatementEnd()) {
                statement->value = expression();
            }
            return statement;
        }
        if (IsReservedWord(word)) {
            // A stray block closer such as Next, with no block open, raises Expected statement.
            // Any other reserved word raises a syntax error.
            fail(closesBlock() ? ExpectedStatement : SyntaxError);
        }
        return callStatement(at, false);
    }

    StatementPointer declarations(Place at) {
        auto statement = make(StatementKind::Dim, at);
        do {
            const Token name = identifier();
            Declaration declaration{name.word, name.spelling, {name.line, name.column}, {}, {}};
            if (accept(TokenKind::LeftBracket)) {
                do {
                    const ScriptValue bound = peek().value();
                    // A bound must be a single number token with a whole value. Dim a(2.5) fails,
                    // and so does a(-1), since the minus is a separate token.
                    if (peek().kind != TokenKind::Number || bound.type() == ScriptType::Double) {
                        fail(ExpectedIntegerConstant);
                    }
                    declaration.upperBounds.push_back(bound.whole());
                    ++at_;
                } while (accept(TokenKind::Comma));
                expect(TokenKind::RightBracket, ExpectedCloseBracket);
            }
            statement->declarations.push_back(std::move(declaration));
        } while (accept(TokenKind::Comma));
        return statement;
    }

    StatementPointer constants(Place at) {
        auto statement = make(StatementKind::Const, at);
        do {
            const Token name = identifier();
            Declaration declaration{name.word, name.spelling, {name.line, name.column}, {}, {}};
            expect(TokenKind::Equal, ExpectedEquals);
            declaration.value = expression();
            statement->declarations.push_back(std::move(declaration));
        } while (accept(TokenKind::Comma));
        return statement;
    }

    StatementPointer ifStatement(Place at) {
        ++at_;
        auto statement = make(StatementKind::If, at);
        ExpressionPointer condition = expression();
        expectWord(u"then", ExpectedThen);
        // Anything after Then on the same line makes a one-line If.
        if (!atLineEnd()) {
            oneLineIf(*statement, std::move(condition));
            return statement;
        }
        const auto endsBranch = [this] {
            return isWord(u"elseif") || isWord(u"else") || isWord(u"end");
        };
        // Each branch ends at ElseIf, Else or End, and only End may follow the Else branch.
        statement->branches.push_back({std::move(condition), {}, block(endsBranch)});
        while (acceptWord(u"elseif")) {
            ExpressionPointer next = expression();
            expectWord(u"then", ExpectedThen);
            statement->branches.push_back({std::move(next), {}, block(endsBranch)});
        }
        if (acceptWord(u"else")) {
            statement->branches.push_back({nullptr, {}, block([this] { return isWord(u"end"); })});
        }
        expectWord(u"end", ExpectedEnd);
        expectWord(u"if", ExpectedIf);
        return statement;
    }

    // If c Then a: b Else d, all on one line.
    void oneLineIf(Statement& statement, ExpressionPointer condition) {
        Branch then{std::move(condition), {}, {}};
        Branch otherwise;
        Block* body = &then.body;
        for (;;) {
            // Else switches to the other branch only once. A second Else is read as a statement
            // and fails there.
            if (isWord(u"else") && body == &then.body) {
                ++at_;
                body = &otherwise.body;
                continue;
            }
            body->push_back(nestedStatement());
            if (accept(TokenKind::Colon)) {
                continue;
            }
            if (!atLineEnd() && !isWord(u"else")) {
                fail(ExpectedEndOfStatement);
            }
            if (atLineEnd()) {
                break;
            }
        }
        // Two branches are always pushed, and the Else branch may have an empty body.
        statement.branches.push_back(std::move(then));
        statement.branches.push_back(std::move(otherwise));
    }

    // A statement inside a one-line If, which counts as one level of nesting.
    StatementPointer nestedStatement() {
        Nest nest(*this);
        return statement();
    }

    StatementPointer forStatement(Place at) {
        ++at_;
        auto statement = make(StatementKind::For, at);
        if (peek().kind != TokenKind::Name || IsReservedWord(peek().word)) {
            fail(ExpectedIdentifier);
        }
        statement->target = primary();
        // The counter must be a plain name: a member or a name with bracketed arguments, such as
        // a(1), raises Invalid For variable.
        if (statement->target->kind != ExpressionKind::Name || statement->target->bracketed) {
            fail(InvalidForVariable);
        }
        expect(TokenKind::Equal, ExpectedEquals);
        statement->from = expression();
        expectWord(u"to", ExpectedTo);
        statement->to = expression();
        if (acceptWord(u"step")) {
            statement->step = expression();
        }
        ++context_.forLoops;
        statement->body = block([this] { return isWord(u"next"); });
        --context_.forLoops;
        expectWord(u"next", ExpectedNext);
        return statement;
    }

    // Do [While|Until c] ... Loop [While|Until c]
    StatementPointer doStatement(Place at) {
        ++at_;
        auto statement = make(StatementKind::Do, at);
        if (isWord(u"while") || isWord(u"until")) {
            statement->until = isWord(u"until");
            ++at_;
            statement->value = expression();
        }
        ++context_.doLoops;
        statement->body = block([this] { return isWord(u"loop"); });
        --context_.doLoops;
        expectWord(u"loop", ExpectedLoop);
        // The condition may stand after Loop only when none stood after Do. With both, the second
        // one is left unread and endOfStatement rejects it.
        if (!statement->value && (isWord(u"while") || isWord(u"until"))) {
            statement->until = isWord(u"until");
            statement->testFirst = false;
            ++at_;
            statement->value = expression();
        }
        return statement;
    }

    StatementPointer whileStatement(Place at) {
        ++at_;
        // While ... Wend is built as a Do statement with its condition first, so it needs no
        // syntax kind of its own.
        auto statement = make(StatementKind::Do, at);
        statement->value = expression();
        statement->body = block([this] { return isWord(u"wend"); });
        expectWord(u"wend", ExpectedWend);
        return statement;
    }

    StatementPointer selectStatement(Place at) {
        ++at_;
        expectWord(u"case", ExpectedCase);
        auto statement = make(StatementKind::Select, at);
        statement->value = expression();
        endOfStatement();
        const auto endsCase = [this] { return isWord(u"case") || isWord(u"end"); };
        for (;;) {
            skipSeparators();
            if (isWord(u"end")) {
                break;
            }
            expectWord(u"case", ExpectedCase);
            Branch branch;
            if (!acceptWord(u"else")) {
                do {
                    branch.values.push_back(expression());
                } while (accept(TokenKind::Comma));
            }
            branch.body = block(endsCase);
            const bool isElse = branch.values.empty();
            statement->branches.push_back(std::move(branch));
            // Case Else has no values and must be the last case, so only End Select may follow it.
            if (isElse) {
                skipSeparators();
                break;
            }
        }
        expectWord(u"end", ExpectedEnd);
        expectWord(u"select", ExpectedSelect);
        return statement;
    }

    StatementPointer exitStatement(Place at) {
        ++at_;
        auto statement = make(StatementKind::Exit, at);
        const std::pair<const char16_t*, ExitKind> kinds[] = {{u"sub", ExitKind::Sub},
                                                              {u"function", ExitKind::Function},
                                                              {u"for", ExitKind::For},
                                                              {u"do", ExitKind::Do}};
        for (const auto& [word, kind] : kinds) {
            if (isWord(word)) {
                // Each Exit is checked against the current context. For example, Exit For outside
                // any For loop raises Invalid Exit at the word.
                const bool allowed = (kind == ExitKind::Sub && context_.inSub) ||
                                     (kind == ExitKind::Function && context_.inFunction) ||
                                     (kind == ExitKind::For && context_.forLoops > 0) ||
                                     (kind == ExitKind::Do && context_.doLoops > 0);
                if (!allowed) {
                    fail(InvalidExit);
                }
                ++at_;
                statement->exit = kind;
                return statement;
            }
        }
        fail(SyntaxError);
    }

    // name [= value], name args, name(arg), obj.member args, and after Call name(args).
    StatementPointer callStatement(Place at, bool called) {
        if (peek().kind != TokenKind::Name || IsReservedWord(peek().word)) {
            fail(ExpectedIdentifier);
        }
        auto statement = make(StatementKind::Call, at);
        statement->target = name();
        // The position after the name is kept so that a bracket can be read again later as part of
        // the first argument.
        const std::size_t afterName = at_;
        Expression& target = *statement->target;
        if (peek().kind == TokenKind::LeftBracket) {
            arguments(target);
        }
        // Only a statement without Call can be an assignment. The target, with any subscripts, is
        // the left side.
        if (!called && peek().kind == TokenKind::Equal) {
            ++at_;
            statement->kind = StatementKind::Assign;
            statement->value = expression();
            return statement;
        }
        if (atStatementEnd()) {
            statement->arguments = std::move(target.arguments);
            target.bracketed = false;
            // Without Call, name(a, b) raises Parentheses in sub call at the statement's start.
            // name(a) is taken as one bracketed argument, which is passed by value.
            if (!called && statement->arguments.size() > 1) {
                RaiseScriptErrorAt(ParenthesesInSubCall, at.line, at.column);
            }
            statement->argumentByValue = !called && statement->arguments.size() == 1;
            return statement;
        }
        if (called) {
            fail(ExpectedEndOfStatement);
        }
        // The bracket began the first argument: name (a) + b, c.
        at_ = afterName;
        target.arguments.clear();
        target.bracketed = false;
        do {
            statement->arguments.push_back(expression());
        } while (accept(TokenKind::Comma));
        return statement;
    }

    // A name, or object.member, without its arguments.
    ExpressionPointer name() {
        const Token token = identifier();
        auto expression = std::make_unique<Expression>();
        expression->kind = ExpressionKind::Name;
        expression->place = {token.line, token.column};
        expression->name = token.word;
        expression->spelling = token.spelling;
        if (accept(TokenKind::Dot)) {
            // After the dot, any name token is accepted, including reserved words, since member
            // names come from the host.
            if (peek().kind != TokenKind::Name) {
                fail(ExpectedIdentifier);
            }
            expression->kind = ExpressionKind::Member;
            expression->member = peek().word;
            expression->memberSpelling = peek().spelling;
            ++at_;
        }
        return expression;
    }

    void arguments(Expression& target) {
        Nest nest(*this);
        ++at_;
        // bracketed marks that brackets followed the name, even empty ones. forStatement and
        // callStatement rely on it.
        target.bracketed = true;
        if (accept(TokenKind::RightBracket)) {
            return;
        }
        do {
            target.arguments.push_back(expression());
        } while (accept(TokenKind::Comma));
        expect(TokenKind::RightBracket, ExpectedCloseBracket);
    }

    ExpressionPointer expression() { return binary(ImpLevel); }

    static BinaryOperator binaryOperator(const Token& token) {
        switch (token.kind) {
        case TokenKind::Caret:
            return {Operator::Power, PowerLevel};
        case TokenKind::Star:
            return {Operator::Multiply, MultiplyLevel};
        case TokenKind::Slash:
            return {Operator::Divide, MultiplyLevel};
        case TokenKind::Backslash:
            return {Operator::IntegerDivide, IntegerDivideLevel};
        case TokenKind::Plus:
            return {Operator::Add, AddLevel};
        case TokenKind::Minus:
            return {Operator::Subtract, AddLevel};
        case TokenKind::Ampersand:
            return {Operator::Concatenate, ConcatenateLevel};
        case TokenKind::Equal:
            return {Operator::Equal, ComparisonLevel};
        case TokenKind::NotEqual:
            return {Operator::NotEqual, ComparisonLevel};
        case TokenKind::Less:
            return {Operator::Less, ComparisonLevel};
        case TokenKind::Greater:
            return {Operator::Greater, ComparisonLevel};
        case TokenKind::LessEqual:
            return {Operator::LessEqual, ComparisonLevel};
        case TokenKind::GreaterEqual:
            return {Operator::GreaterEqual, ComparisonLevel};
        case TokenKind::Name:
            if (token.word == u"mod") {
                return {Operator::Modulo, ModLevel};
            }
            if (token.word == u"and") {
                return {Operator::And, AndLevel};
            }
            if (token.word == u"or") {
                return {Operator::Or, OrLevel};
            }
            if (token.word == u"xor") {
                return {Operator::Xor, XorLevel};
            }
            if (token.word == u"eqv") {
                return {Operator::Eqv, EqvLevel};
            }
            if (token.word == u"imp") {
                return {Operator::Imp, ImpLevel};
            }
            // A level of 0 tells binary to stop. The Add placeholder is never used.
            return {Operator::Add, 0};
        default:
            return {Operator::Add, 0};
        }
    }

    static ExpressionPointer operation(Operator op, Place at, ExpressionPointer left,
                                       ExpressionPointer right = nullptr) {
        auto expression = std::make_unique<Expression>();
        expression->kind = right ? ExpressionKind::Binary : ExpressionKind::Unary;
        expression->op = op;
        expression->place = at;
        expression->left = std::move(left);
        expression->right = std::move(right);
        return expression;
    }

    // Operators of at least the given level, each taking its left operand first (2^3^2 is 64).
    ExpressionPointer binary(int level) {
        Nest nest(*this);
        ExpressionPointer left = prefix();
        for (;;) {
            const BinaryOperator next = binaryOperator(peek());
            // Levels from the lowest allowed upward continue the loop. An operator of the same
            // level is left for this loop, so a - b - c groups as (a - b) - c.
            if (next.level == 0 || next.level < level) {
                return left;
            }
            const Place at = place();
            ++at_;
            ExpressionPointer right =
                binary(next.op == Operator::Power ? PowerOperandLevel : next.level + 1);
            left = operation(next.op, at, std::move(left), std::move(right));
        }
    }

    // Not and the signs, which bind looser than a power (-2^2 is -4) and may stand after ^.
    ExpressionPointer prefix() {
        const Place at = place();
        if (acceptWord(u"not")) {
            // The operand of Not includes comparisons but stops before And and the looser
            // operators, so Not a = b And c is (Not (a = b)) And c.
            return operation(Operator::Not, at, binary(ComparisonLevel));
        }
        if (accept(TokenKind::Minus)) {
            // The operand is read at NegateLevel, which still includes ^. So -2^2 is -(2^2), which
            // is -4, while 2 * -3 still parses, since prefix is read for every operand.
            return operation(Operator::Negate, at, binary(NegateLevel));
        }
        if (accept(TokenKind::Plus)) {
            // A unary plus adds no node and yields just its operand.
            return binary(NegateLevel);
        }
        return primary();
    }

    ExpressionPointer literal(ScriptValue value, Place at) {
        auto expression = std::make_unique<Expression>();
        expression->kind = ExpressionKind::Literal;
        expression->place = at;
        expression->literal = std::move(value);
        return expression;
    }

    ExpressionPointer primary() {
        const Token& token = peek();
        const Place at = place();
        switch (token.kind) {
        case TokenKind::Number:
            ++at_;
            return literal(token.value(), at);
        case TokenKind::String:
            ++at_;
            return literal(ScriptValue::String(token.word), at);
        case TokenKind::LeftBracket: {
            ++at_;
            ExpressionPointer inner = expression();
            expect(TokenKind::RightBracket, ExpectedCloseBracket);
            // Brackets leave no mark on the inner expression; only an argument list sets
            // bracketed.
            return inner;
        }
        case TokenKind::Name:
            // True, False and Empty are reserved words, but here they become literals before the
            // reserved-word check.
            if (acceptWord(u"true")) {
                return literal(ScriptValue::Boolean(true), at);
            }
            if (acceptWord(u"false")) {
                return literal(ScriptValue::Boolean(false), at);
            }
            if (acceptWord(u"empty")) {
                return literal(ScriptValue(), at);
            }
            if (IsReservedWord(token.word)) {
                fail(SyntaxError);
            }
            return nameWithArguments();
        default:
            fail(SyntaxError);
        }
    }

    ExpressionPointer nameWithArguments() {
        ExpressionPointer expression = name();
        if (peek().kind == TokenKind::LeftBracket) {
            arguments(*expression);
        }
        return expression;
    }

    std::vector<Token> tokens_;
    std::size_t at_ = 0;
    int depth_ = 0;
    Context context_;
};

} // namespace

// Each call parses with a fresh Parser, so no cursor, depth or context carries over between texts.
ProgramSyntax ParseProgram(const QString& text) {
    return Parser(text).program();
}

Block ParseStatements(const QString& text) {
    return Parser(text).statements();
}

ExpressionPointer ParseExpression(const QString& text) {
    return Parser(text).lone();
}

} // namespace quorinth
