page backdrop=story/backdrops/ward speaker=Premium7 term=Story_AlbaHappy_AH7
  figure premium7 happy x=-60 y=-240 scale=1.3
  prop story/props/sandwich x=130 y=-90
  prop story/props/table x=130 y=-180 scale=0.85
