page backdrop=rooms/room17 speaker=Premium11 term=Story_AlbaHappy_AH11
  figure drovik1 love x=-125 y=-175 scale=0.9
  figure premium11 happy x=120 y=-175 scale=0.9 flip
  prop story/props/heart x=0 y=70 scale=0.8
