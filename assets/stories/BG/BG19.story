page backdrop=rooms/room19 term=Story_BG_BG19
  figure drovik10 happy x=80 y=-175 scale=0.9 flip
  prop story/props/coins x=-100 y=-178
  prop pets/pet4 x=-120 y=-20 scale=0.9
