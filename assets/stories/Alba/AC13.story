page backdrop=rooms/room9 speaker=Alba12 term=Story_Alba_AC13
  figure worker13 deadpan x=-110 y=-175 scale=0.9
  figure drovik1 sad x=135 y=-175 scale=0.9 flip
  prop story/props/coin x=10 y=-180 scale=0.7
